/*
 * Defines the two sender atoms, both zero until something assigns them.
 */
#include "suitelink/tokens/token_state.h"

ATOM aMyAppAtom = 0;
ATOM aAppAtom = 0;
