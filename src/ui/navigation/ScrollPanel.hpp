#pragma once

namespace engine::ui {
class RectTransform;
}

namespace zorbly {

/// A panel whose banner list the navigation drives: it steps between lists and entries, scrolls
/// with the stick, selects and shows the focused entry's information.
class IScrollPanel {
public:
    virtual ~IScrollPanel() = default;
    virtual void ShowPreviousList() = 0;
    virtual void ShowNextList() = 0;
    virtual void GoToPreviousItem() = 0;
    virtual void GoToNextItem() = 0;
    virtual void Scroll(float velocity) = 0;
    virtual void EndScroll() = 0;
    virtual void Select() = 0;
    virtual void ShowInfo() = 0;
};

/// An entry of a scrolled list.
class IScrollListing {
public:
    virtual ~IScrollListing() = default;
    /// Back to the look of an entry without focus.
    virtual void revertFocus() = 0;
    virtual engine::ui::RectTransform* rectTransform() = 0;
};

}  // namespace zorbly
