// temp2.pas
