// temp1.dpr
