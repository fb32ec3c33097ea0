#pragma once
// Records and dismisses the message boxes shown on this thread while it lives;
// other dialogs are left alone.
#include <string>
#include <vector>

struct CaughtBox
{
    std::string caption;
    std::string text;
    bool operator==(const CaughtBox& other) const { return caption == other.caption && text == other.text; }
};

class BoxCatcher
{
public:
    BoxCatcher();
    ~BoxCatcher();
    BoxCatcher(const BoxCatcher&) = delete;
    BoxCatcher& operator=(const BoxCatcher&) = delete;

    // The boxes shown so far, in order.
    std::vector<CaughtBox> boxes();

private:
    std::vector<CaughtBox> m_boxes;
};
