// temp1.h
