// temp2.c
