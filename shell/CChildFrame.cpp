/*
 * Sets the IDR_QUORVTYPE icon on the child frame while it is constructed.
 */
#include "shell/CChildFrame.h"

#include "resources/Images.h"
#include "resources/ResourceIds.h"

CChildFrame::CChildFrame(QWidget* parent) : framework::ChildFrame(parent) {
    setWindowIcon(resources::LoadIcon(resources::IDR_QUORVTYPE));
}
