#pragma once
#include "template/util/NonDrawingGraphic.h"

// The invisible hit area of the template, under the kit's namespaces.
namespace Basketball::Base {
using NonDrawingGraphic = PlayframeNamespace::NonDrawingGraphic;
}
namespace Basketball::ModeBase {
using NonDrawingGraphic = PlayframeNamespace::NonDrawingGraphic;
}
