// Messages and captions that every part of the designer uses.
#pragma once

#include "resources/StringTable.h"

QV_STRING(IDS_INVALID_VALUE, 24214, "设定了无效的属性值，属性不能保存")
QV_STRING(IDS_MESSAGE_CAPTION, 29024, "消息")
