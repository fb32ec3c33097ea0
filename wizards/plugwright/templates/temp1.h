
/* The shared-code operations the library calls, bound by name from
   kdcore70.dll when the library attaches. */
extern PFN_K6wzToaz lpfnK6wzToaz;
extern PFN_KpidMenuCreatePopup lpfnKpidMenuCreatePopup;
extern PFN_KpidMenuItemInsert lpfnKpidMenuItemInsert;

/* Makes the dynamic command lpszName for the application wAppAtom, with
   its menu text, button text, hint and the name of its bitmap resource
   (each may be NULL), and returns its temporary command id; KD_NO_TEMPID
   when the shared code made none. With bCreate FALSE only the id of a
   command made before is looked up. */
DTHETAID CreateTheta(LPCSTR lpszName, WORD wAppAtom, LPCSTR lpszMenuText, LPCSTR lpszButtonText,
	LPCSTR lpszHint, LPCSTR lpszBitmap, WORD wType, BOOL bCreate);

/* The entry points the application calls, at ordinals 1 to 7 (see the .def file). */
DWORD WINAPI TPHVersion(void);
DWORD WINAPI TPHCompatibility(WORD wAppAtom, DWORD dwReserved);
DWORD WINAPI TPHTimeStamp(void);
WORD WINAPI TPHEntry(DWORD dwReserved);
WORD WINAPI TPHExit(void);
DWORD WINAPI TPHHandleTokenValReturn(LPRETDATA lpRetData, HWND hWnd, DWORD dwReserved);
DWORD WINAPI TPHValidateToken(LPTOKENDATA lpTokenData, DWORD dwReserved);
