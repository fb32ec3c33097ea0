#include "extensions/protocol/token_state.h"

ATOM aMyAppAtom = 0;
ATOM aAppAtom = 0;
