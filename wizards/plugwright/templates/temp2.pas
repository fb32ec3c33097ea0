		result := Ord(lstrcmpi(szAppName, PID_APPLICATION_NAME) = 0);
end;

{3: the time stamp}
function TPHTimeStamp: DWORD; stdcall;
begin
	result := 0;
end;

{4: entry: the library's own atom, which its tokens carry as the sender}
function TPHEntry(dwReserved: DWORD): WORD; stdcall;
begin
	aMyAppAtom := GlobalAddAtom(sAppName);
	result := 1;
end;

{5: exit}
function TPHExit: WORD; stdcall;
begin
	GlobalDeleteAtom(aMyAppAtom);
	result := 1;
end;

{6: token notification: the menu and the button bars as the application
 builds them, the commands of the library's menu items and buttons, and the
 application's commands the library watches}
function TPHHandleTokenValReturn(lpRetData: LPRETDATA; hAppWnd: HWND; dwReserved: DWORD): DWORD; stdcall;
begin
	result := DLL_HAN_NOT_HANDLED;
