#include "box_catcher.h"

#include "inspector/seam/host_devices.h"

BoxCatcher::BoxCatcher()
{
    TakeHostBoxes();
}

BoxCatcher::~BoxCatcher() = default;

const std::vector<CaughtBox>& BoxCatcher::boxes()
{
    for (const HostBox& box : TakeHostBoxes())
        m_boxes.push_back({box.caption, box.text});
    return m_boxes;
}
