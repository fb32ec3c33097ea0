#pragma once
// Which wizard page Next and Back lead to. Next onto the commands page
// lands on the last page instead when the command list cannot be read.
namespace plugwright {

const int kProjectPage = 2;
const int kApplicationPage = 3;
const int kAddItemsPage = 4;
const int kItemsPage = 5;
const int kCommandsPage = 6;
const int kLastPage = 7;

// addItems: "Add custom Menus or Buttons?" is "Yes".
int NextPage(int page, bool addItems);
int PreviousPage(int page, bool addItems);

}
