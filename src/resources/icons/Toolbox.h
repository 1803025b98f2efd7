// The picture that stands for the control in a form designer's toolbox.
#pragma once

#define IDB_TOOLBOX 102
