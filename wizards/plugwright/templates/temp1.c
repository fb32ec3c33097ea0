// temp1.c
