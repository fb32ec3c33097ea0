// temp3.c
