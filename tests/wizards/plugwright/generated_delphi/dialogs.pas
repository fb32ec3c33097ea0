{The one routine of the Delphi class library's Dialogs unit that the
 generated projects call, which Free Pascal does not have: a box with the
 message and OK, captioned with the library's file name.}
unit Dialogs;

interface

procedure ShowMessage(const Msg: string);

implementation

uses
	Windows, SysUtils;

procedure ShowMessage(const Msg: string);
var
	Module: array[0..MAX_PATH] of Char;
begin
	Module[GetModuleFileName(HInstance, Module, SizeOf(Module))] := #0;
	MessageBox(0, PChar(Msg), PChar(ChangeFileExt(ExtractFileName(Module), '')), MB_OK);
end;

end.
