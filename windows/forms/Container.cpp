#include "Container.h"

#include <QPainter>

#include "Control.h"

namespace torvella::forms {

Container::~Container() = default;

Control* Container::ChildAt(QPointF twips) const {
    for (Control* child : children_) {
        if (Control* hit = child->ControlAt(twips)) {
            return hit;
        }
    }
    return nullptr;
}

void Container::PaintChildren(QPainter& painter) const {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if ((*child)->Visible()) {
            (*child)->Paint(painter);
        }
    }
}

}  // namespace torvella::forms
