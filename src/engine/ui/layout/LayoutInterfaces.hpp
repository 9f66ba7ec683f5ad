#pragma once

namespace engine::ui {

/// What a layout asks of the parts of an object, along an axis (0 across, 1 up): the least, the
/// wished and the share of spare room it takes. A negative size means "no opinion". Of several
/// parts on one object the highest priority with an opinion wins.
class LayoutInput {
public:
    virtual ~LayoutInput() = default;
    /// Gathers what the sizes need, children first; called before the sizes are read.
    virtual void calculateLayoutInput(int axis) { (void)axis; }
    virtual float minSize(int axis) const {
        (void)axis;
        return -1;
    }
    virtual float preferredSize(int axis) const {
        (void)axis;
        return -1;
    }
    virtual float flexibleSize(int axis) const {
        (void)axis;
        return -1;
    }
    virtual int layoutPriority() const { return 0; }
};

/// Sets the sizes of its own rectangle or of its children along an axis, parents before children.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void setLayout(int axis) = 0;
    /// Whether it sizes its own rectangle; those of an object go before the ones that place its
    /// children, so the children are placed in the size the object ends up with.
    virtual bool controlsOwnRect() const { return false; }
};

}  // namespace engine::ui
