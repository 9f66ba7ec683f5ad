#pragma once

namespace engine::ui {
class RectTransform;
}

namespace zorbly {

/// A panel that scrolls a list with the scroll stick and steps between its lists.
class IScrollPanel {
public:
    virtual ~IScrollPanel() = default;
    virtual void Scroll(float velocity) = 0;
    virtual void EndScroll() = 0;
    virtual void ShowPreviousList() = 0;
    virtual void ShowNextList() = 0;
};

/// An entry of a scrolled list.
class IScrollListing {
public:
    virtual ~IScrollListing() = default;
    virtual void revertFocus() = 0;
    virtual engine::ui::RectTransform* rectTransform() = 0;
};

}  // namespace zorbly
