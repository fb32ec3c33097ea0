#include "suite/exthost/token_reply.h"

TokenReply UnknownCommandReply()
{
    TokenReply reply;
    reply.result = static_cast<BYTE>(eTknCommandUnknown);
    return reply;
}
