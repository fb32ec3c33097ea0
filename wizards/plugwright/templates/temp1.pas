// temp1.pas
