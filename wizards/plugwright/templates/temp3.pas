end;

{7: token validation: no token of the library needs one}
function TPHValidateToken(lpTokenData: LPTOKENDATA; dwReserved: DWORD): DWORD; stdcall;
begin
	result := 0;
end;

{The shared code is loaded by plain name, so that the application's own
 search path finds it}
procedure BindSharedCode;
begin
	hKdCore := LoadLibrary(KDCORE70_DLL);
	if hKdCore = 0 then
		exit;
	@K6azTowz := GetProcAddress(hKdCore, 'K6azTowz');
	@K6wzToaz := GetProcAddress(hKdCore, 'K6wzToaz');
	@KpidThetaCreate := GetProcAddress(hKdCore, 'KpidThetaCreate');
	@KpidDynaThetaAdd := GetProcAddress(hKdCore, 'KpidDynaThetaAdd');
	@KpidDynaThetaListGetTempID := GetProcAddress(hKdCore, 'KpidDynaThetaListGetTempID');
	@KpidThetaDestroy := GetProcAddress(hKdCore, 'KpidThetaDestroy');
	@KpidMenuCreatePopup := GetProcAddress(hKdCore, 'KpidMenuCreatePopup');
	@KpidMenuItemInsert := GetProcAddress(hKdCore, 'KpidMenuItemInsert');
end;

initialization
	BindSharedCode;

finalization
	if hKdCore <> 0 then
		FreeLibrary(hKdCore);

end.
