#pragma once
// A picture: a bitmap from a file or a resource, drawn at its own size or
// stretched to the control.
#include "forms/control.h"

#include <string>

namespace forms {

class TImage : public TControl
{
public:
    explicit TImage(std::string name) : TControl(std::move(name)) {}
    ~TImage() override;

    bool Stretch = false;

    // False, and the picture empty, when the file is no loadable bitmap.
    bool TryLoadFromFile(const std::string& path);
    // As TryLoadFromFile, and a failure is shown in an error box naming the file.
    bool LoadFromFile(const std::string& path);
    bool LoadFromResource(int resourceId);
    void Clear();
    bool Empty() const { return m_bitmap == nullptr; }
    // The picture's own size in pixels; 0 x 0 when empty.
    SIZE PictureSize() const;

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void Take(HBITMAP bitmap);
    HBITMAP m_bitmap = nullptr;
};

}
