// temp3.pas
