	return DLL_HAN_NOT_HANDLED;
}

/* 7: token validation: no token of the library needs one. */
DWORD WINAPI TPHValidateToken(LPTOKENDATA lpTokenData, DWORD dwReserved)
{
	(void)lpTokenData;
	(void)dwReserved;
	return 0;
}
