#pragma once
// The suite applications' DDE services in CF_TEXT: an execute is logged and
// acknowledged, a poke stores its item's text, a request answers the text
// stored for its item (from the item table or an earlier poke).
#include "suite/ddeservers/item_store.h"
#include "suite/ddeservers/service_table.h"

#include <string>
#include <vector>

struct DdeServersOptions
{
    bool withWordProcessor = false;   // also "LXWin7_Macros" topic "Commands"
    std::vector<ServicePair> extraPairs;  // served beside the applications' own pairs
    bool refuseConnections = false;   // no conversation is accepted
    bool refuseTransactions = false;  // every execute, poke and request is refused
    int requestRepeat = 1;            // a request answers its item's text this many times over
    ItemStore items;                  // the items known at start
    std::string logFile;              // when set, each transaction is appended as a line
};

// Registers the services on the calling thread, which must pump messages.
bool StartDdeServers(const DdeServersOptions& options);
void StopDdeServers();

// Every transaction received, in order, one line each:
//   execute <service>|<topic> <bytes>: <data>
//   poke <service>|<topic>|<item> <bytes>: <data>
//   request <service>|<topic>|<item>
// <bytes> is the size of the data as it arrived; <data> is that data with its
// trailing zero bytes left off and any zero byte before them written "\0".
const std::vector<std::string>& DdeServersLog();
