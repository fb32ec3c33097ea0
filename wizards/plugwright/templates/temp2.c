		return lstrcmpi(szAppName, PID_APPLICATION_NAME) == 0;
}

/* 3: the time stamp. */
DWORD WINAPI TPHTimeStamp(void)
{
	return 0;
}

/* 4: entry: the library's own atom, which its tokens carry as the sender. */
WORD WINAPI TPHEntry(DWORD dwReserved)
{
	(void)dwReserved;
	aMyAppAtom = GlobalAddAtom(szAppName);
	return 1;
}

/* 5: exit. */
WORD WINAPI TPHExit(void)
{
	GlobalDeleteAtom(aMyAppAtom);
	return 1;
}

/* 6: token notification: the menu and the button bars as the application
   builds them, the commands of the library's menu items and buttons, and
   the application's commands the library watches. */
DWORD WINAPI TPHHandleTokenValReturn(LPRETDATA lpRetData, HWND hWnd, DWORD dwReserved)
{
	(void)lpRetData;
	(void)hWnd;
	(void)dwReserved;
