	szAppName: array[0..63] of Char;
	aMyAppAtom, aAppAtom: ATOM;
	{What the token handlers fill in: the menu the application is building,
	 the button bar it is loading and that bar's name}
	MenuHandle: WMEMOBJECT;
	TBarInfo: LXBBAR_THIRDPARTY;
	szBuf: array[0..127] of Char;
	{The shared code, bound by name from kdcore70.dll when the library loads}
	K6azTowz: PFN_K6azTowz;
	K6wzToaz: PFN_K6wzToaz;
	KpidThetaCreate: PFN_KpidThetaCreate;
	KpidDynaThetaAdd: PFN_KpidDynaThetaAdd;
	KpidDynaThetaListGetTempID: PFN_KpidDynaThetaListGetTempID;
	KpidThetaDestroy: PFN_KpidThetaDestroy;
	KpidMenuCreatePopup: PFN_KpidMenuCreatePopup;
	KpidMenuItemInsert: PFN_KpidMenuItemInsert;

{Makes the dynamic command Name for the application AppAtom, with its menu
 text, button text, hint and the name of its bitmap resource (each may be
 nil), and returns its temporary command id; KD_NO_TEMPID when the shared
 code made none. With Create false only the id of a command made before is
 looked up.}
function CreateTheta(Name: PChar; AppAtom: WORD; MenuText, ButtonText, Hint, Bitmap: PChar;
	ThetaType: WORD; Create: BOOL): DTHETAID;

{The entry points the application calls, at indexes 1 to 7 (see the project file)}
function TPHVersion: DWORD; stdcall;
function TPHCompatibility(wAppAtom: WORD; dwReserved: DWORD): DWORD; stdcall;
function TPHTimeStamp: DWORD; stdcall;
function TPHEntry(dwReserved: DWORD): WORD; stdcall;
function TPHExit: WORD; stdcall;
function TPHHandleTokenValReturn(lpRetData: LPRETDATA; hAppWnd: HWND; dwReserved: DWORD): DWORD; stdcall;
function TPHValidateToken(lpTokenData: LPTOKENDATA; dwReserved: DWORD): DWORD; stdcall;

Implementation

const
	THETA_TEXT_MAX = 128;

var
	hKdCore: THandle;

type
	TWideText = array[0..THETA_TEXT_MAX - 1] of WideChar;

{The text as a 16-bit string in WideText (longer texts cut); nil stays nil}
function ToWide(Text: PChar; var Wide: TWideText): PWideChar;
var
	Cut: array[0..THETA_TEXT_MAX - 1] of Char;
begin
	if Text = nil then
	begin
		result := nil;
		exit;
	end;
	StrLCopy(Cut, Text, THETA_TEXT_MAX - 1);
	K6azTowz(Cut, @Wide);
	result := @Wide;
end;

function CreateTheta(Name: PChar; AppAtom: WORD; MenuText, ButtonText, Hint, Bitmap: PChar;
	ThetaType: WORD; Create: BOOL): DTHETAID;
var
	WideName, WideMenu, WideButton, WideHint: TWideText;
	Picture: HBITMAP;
	Theta: HTHETA;
begin
	ToWide(Name, WideName);
	if not Create then
	begin
		result := KpidDynaThetaListGetTempID(AppAtom, @WideName);
		exit;
	end;
	{A bitmap the resource script does not hold leaves the button without one}
	Picture := 0;
	if Bitmap <> nil then
		Picture := LoadBitmap(HInstance, Bitmap);
	Theta := KpidThetaCreate(@WideName, 0, 0, ToWide(MenuText, WideMenu), ToWide(ButtonText, WideButton),
		ToWide(Hint, WideHint), 0, 0, ThetaType, Picture, 0, 0, 0, 0, 0);
	if Theta = nil then
	begin
		result := KD_NO_TEMPID;
		exit;
	end;
	KpidDynaThetaAdd(AppAtom, Theta);
	result := KpidDynaThetaListGetTempID(AppAtom, @WideName);
	{The shared code keeps what it added; a command it did not take stays alive}
	if result <> KD_NO_TEMPID then
		KpidThetaDestroy(Theta);
end;

{1: the version: the low word of the module handle in the high word, 1 in the low word}
function TPHVersion: DWORD; stdcall;
begin
	result := (DWORD(LOWORD(HInstance)) shl 16) + 1;
end;

{2: compatibility. The application's name is read from its atom; the
 commands are made only for the application the project is for}
function TPHCompatibility(wAppAtom: WORD; dwReserved: DWORD): DWORD; stdcall;
begin
	aAppAtom := wAppAtom;
	{The name's length, 0 when the atom has none}
	szAppName[GlobalGetAtomName(wAppAtom, szAppName, SizeOf(szAppName))] := #0;
