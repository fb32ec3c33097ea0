
/* The shared code, loaded by plain name so that the application's own
   search path finds it. */
static HINSTANCE hLibInstance;
static HINSTANCE hKdCore;
static PFN_K6azTowz lpfnK6azTowz;
PFN_K6wzToaz lpfnK6wzToaz;
static PFN_KpidThetaCreate lpfnKpidThetaCreate;
static PFN_KpidDynaThetaAdd lpfnKpidDynaThetaAdd;
static PFN_KpidDynaThetaListGetTempID lpfnKpidDynaThetaListGetTempID;
static PFN_KpidThetaDestroy lpfnKpidThetaDestroy;
PFN_KpidMenuCreatePopup lpfnKpidMenuCreatePopup;
PFN_KpidMenuItemInsert lpfnKpidMenuItemInsert;

/* What the token handlers fill in: the menu the application is building,
   the button bar it is loading and that bar's name. */
WMEMOBJECT MenuHandle;
LXBBAR_THIRDPARTY TBarInfo;
char szBuf[128];

#define THETA_TEXT_MAX 128

/* An entry point of the shared code, as the generic function pointer that
   every function pointer type may be cast from. */
typedef void (*SHAREDPROC)(void);

static SHAREDPROC SharedProc(LPCSTR lpszName)
{
	return (SHAREDPROC)GetProcAddress(hKdCore, lpszName);
}

static BOOL BindSharedCode(void)
{
	hKdCore = LoadLibrary(KDCORE70_DLL);
	if (hKdCore == NULL)
		return FALSE;
	lpfnK6azTowz = (PFN_K6azTowz)SharedProc("K6azTowz");
	lpfnK6wzToaz = (PFN_K6wzToaz)SharedProc("K6wzToaz");
	lpfnKpidThetaCreate = (PFN_KpidThetaCreate)SharedProc("KpidThetaCreate");
	lpfnKpidDynaThetaAdd = (PFN_KpidDynaThetaAdd)SharedProc("KpidDynaThetaAdd");
	lpfnKpidDynaThetaListGetTempID = (PFN_KpidDynaThetaListGetTempID)SharedProc("KpidDynaThetaListGetTempID");
	lpfnKpidThetaDestroy = (PFN_KpidThetaDestroy)SharedProc("KpidThetaDestroy");
	lpfnKpidMenuCreatePopup = (PFN_KpidMenuCreatePopup)SharedProc("KpidMenuCreatePopup");
	lpfnKpidMenuItemInsert = (PFN_KpidMenuItemInsert)SharedProc("KpidMenuItemInsert");
	if (lpfnK6azTowz && lpfnK6wzToaz && lpfnKpidThetaCreate && lpfnKpidDynaThetaAdd &&
		lpfnKpidDynaThetaListGetTempID && lpfnKpidThetaDestroy && lpfnKpidMenuCreatePopup && lpfnKpidMenuItemInsert)
		return TRUE;
	FreeLibrary(hKdCore);
	hKdCore = NULL;
	return FALSE;
}

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved)
{
	(void)lpReserved;
	if (dwReason == DLL_PROCESS_ATTACH)
	{
		hLibInstance = hInstance;
		return BindSharedCode();
	}
	if (dwReason == DLL_PROCESS_DETACH && hKdCore != NULL)
		FreeLibrary(hKdCore);
	return TRUE;
}

/* The text as a 16-bit string in wzText (THETA_TEXT_MAX characters, longer
   texts cut); NULL stays NULL. */
static LPCWSTR WideText(LPCSTR lpszText, LPWSTR wzText)
{
	char szText[THETA_TEXT_MAX];

	if (lpszText == NULL)
		return NULL;
	lstrcpyn(szText, lpszText, THETA_TEXT_MAX);
	lpfnK6azTowz(szText, wzText);
	return wzText;
}

DTHETAID CreateTheta(LPCSTR lpszName, WORD wAppAtom, LPCSTR lpszMenuText, LPCSTR lpszButtonText,
	LPCSTR lpszHint, LPCSTR lpszBitmap, WORD wType, BOOL bCreate)
{
	WCHAR wzName[THETA_TEXT_MAX], wzMenuText[THETA_TEXT_MAX], wzButtonText[THETA_TEXT_MAX], wzHint[THETA_TEXT_MAX];
	HBITMAP hBitmap = NULL;
	HTHETA hTheta;
	DTHETAID id;

	WideText(lpszName, wzName);
	if (!bCreate)
		return lpfnKpidDynaThetaListGetTempID(wAppAtom, wzName);
	/* A bitmap the resource script does not hold leaves the button without one. */
	if (lpszBitmap != NULL)
		hBitmap = LoadBitmap(hLibInstance, lpszBitmap);
	hTheta = lpfnKpidThetaCreate(wzName, 0, 0, WideText(lpszMenuText, wzMenuText),
		WideText(lpszButtonText, wzButtonText), WideText(lpszHint, wzHint), 0, 0, wType, hBitmap, 0, 0, 0, 0, 0);
	if (hTheta == NULL)
		return KD_NO_TEMPID;
	lpfnKpidDynaThetaAdd(wAppAtom, hTheta);
	id = lpfnKpidDynaThetaListGetTempID(wAppAtom, wzName);
	/* The shared code keeps what it added; a command it did not take stays alive. */
	if (id != KD_NO_TEMPID)
		lpfnKpidThetaDestroy(hTheta);
	return id;
}

/* 1: the version: the low word of the module handle in the high word, 1 in the low word. */
DWORD WINAPI TPHVersion(void)
{
	return ((DWORD)LOWORD((DWORD)(UINT_PTR)hLibInstance) << 16) + 1;
}

/* 2: compatibility. The application's name is read from its atom; the
   commands are made only for the application the project is for. */
DWORD WINAPI TPHCompatibility(WORD wAppAtom, DWORD dwReserved)
{
	char szAppName[64];

	(void)dwReserved;
	aAppAtom = wAppAtom;
	/* The name's length, 0 when the atom has none. */
	szAppName[GlobalGetAtomName(wAppAtom, szAppName, sizeof(szAppName))] = '\0';
