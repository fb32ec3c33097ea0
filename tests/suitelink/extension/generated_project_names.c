/* Compiled, never run: the shapes of code a generated extension project
   writes, so that a header change that breaks such a project breaks the
   build here. */
#include <windows.h>
#include <malloc.h>
#include "scwin32.h"
#include "sctypes.h"

static WMEMOBJECT MenuHandle;
static LXBBAR_THIRDPARTY TBarInfo;
static char szBuf[80];
static DTHETAID Demo;
/* Nothing assigns these pointers, so they stay null; what counts is that their types accept the
   argument lists used below. */
static PFN_K6wzToaz lpfnK6wzToaz;
static PFN_KpidMenuCreatePopup lpfnKpidMenuCreatePopup;
static PFN_KpidMenuItemInsert lpfnKpidMenuItemInsert;

DWORD GeneratedHandlerShapes(LPRETDATA lpRetData)
{
	if( lpRetData->lpTokenData->wTokenID  == MENULOAD_TKN)
	{
		/* Reads the handle through the integer member dwValue, while the toolbar code below uses
		   lpvPtr of the same union. Both members and both casts have to keep compiling. */
		MenuHandle = (WMEMOBJECT) lpRetData->lpTokenData->DataBlock[0].uData.dwValue;
		lpfnKpidMenuCreatePopup(MenuHandle, Demo, LXMF_POPUP);
		lpfnKpidMenuItemInsert(MenuHandle, 0, LXMF_POPUP | LXMF_BYPOSITION, (WORD)-1, Demo, 0, NULL, 0);
	}
	if( lpRetData->lpTokenData->wTokenID  == BBARLOAD_TKN)
	{
		lpfnK6wzToaz((LPWZ)((LPLXBBAR_THIRDPARTY) lpRetData->lpTokenData->DataBlock[0].uData.lpvPtr)->lpwzName, szBuf);
		if(lstrcmpi(szBuf, "Tessary Bar") != 0 )
		{
			TBarInfo.hwnd = (HWND)((LPLXBBAR_THIRDPARTY) lpRetData->lpTokenData->DataBlock[0].uData.lpvPtr)->hwnd;
			TBarInfo.hds = (HDS)((LPLXBBAR_THIRDPARTY) lpRetData->lpTokenData->DataBlock[0].uData.lpvPtr)->hds;
			SendMessage(TBarInfo.hwnd, PIDBBM_BTN_INSERT, Demo, MAKELPARAM(BB_INSERTBEFOREPOSITION, 0));
		}
	}
	/* Compares a token id with a DTHETAID, so the two types must stay comparable. */
	if( lpRetData->lpTokenData->wTokenID  == Demo)
	{
		return DLL_HAN_NO_ERROR;
	}
	return DLL_HAN_NOT_HANDLED;
}

PARAMETER GeneratedParameterShapes(void)
{
	PARMTYPE types[] = {eParmBoolean, eParmStringAnsi, eParmStringWord, eValUndefined};
	/* The sum means nothing as a value. It compiles only while PARAMETER is an integer type to
	   which a string pointer and an enum constant can be cast, since two pointers cannot be added. */
	return (PARAMETER)"c:\\test.lxd" + (PARAMETER)types[0] + TKNPARM_OMITTED;
}
