// The ways into the editing dialogs. One that answers a value answers none when there is nothing new to store.
#pragma once

#include <optional>
#include <string>

#include "engine/contract/EnginePicture.h"
#include "model/core/DSObject.h"
#include "model/core/DesignDialogs.h"

namespace QVDesign
{
class CDSImageList;

// `eventNameId` is the string that names the event.
std::optional<std::wstring> EditEventScript(CDSObject& object, const std::wstring& script, UINT eventNameId);
std::optional<std::wstring> EditMemoTextInDialog(CDSObject& object, const std::wstring& text,
                                                 MemoTextMode mode = MemoTextMode::Report);
std::optional<std::wstring> ChoosePictureFile();
std::optional<std::wstring> EditExpressionInDialog(CDSObject& object, const std::wstring& expression);
std::optional<std::wstring> EditRichTextInDialog(CDSReport& report, const std::wstring& rtf);
std::optional<EnginePicture> EditPictureInDialog(DesignSite& designer, const EnginePicture& picture);

// These record and store their changes themselves.
void ShowBrowseScriptDlg(CDSReport& report);
void EditImageListInDialog(CDSImageList& images);
void EditPaperSettingsInDialog(CDSReport& report);
void EditChartData(CDSChart& chart);
void EditTitleLayoutInDialog(CDSDetailGrid& grid);
}
