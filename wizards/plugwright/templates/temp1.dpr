
exports
	TPHVersion index 1,
	TPHCompatibility index 2,
	TPHTimeStamp index 3,
	TPHEntry index 4,
	TPHExit index 5,
	TPHHandleTokenValReturn index 6,
	TPHValidateToken index 7;

begin
end.
