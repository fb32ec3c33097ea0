#include "wizards/plugwright/page_flow.h"

namespace plugwright {

int NextPage(int page, bool addItems)
{
    if (page == kAddItemsPage)
        return addItems ? kItemsPage : kCommandsPage;
    return page + 1;
}

int PreviousPage(int page, bool addItems)
{
    if (page == kCommandsPage)
        return addItems ? kItemsPage : kAddItemsPage;
    return page > 0 ? page - 1 : 0;
}

}
