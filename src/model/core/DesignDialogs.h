// The dialogs that a design object opens, as the design needs them: each takes the object or the value to edit and
// answers what the user chose. The designer shows them; a design object reaches them through its site's Dialogs().
// One that answers a value answers none when it was cancelled, or when there is nothing new to store.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Namespaces.h"
#include "data/source/QueryOwner.h"
#include "engine/contract/EnginePicture.h"
#include "support/vocabulary/Enums.h"

namespace QVProperty
{
class CCollectionProperty;
}

namespace QVDesign
{
class CDSChart;
class CDSDetailGrid;
class CDSImageList;
class CDSObject;
class CDSReport;

// What the fields of a memo text may refer to.
enum class MemoTextMode
{
    Report = 0,
    Chart = 1,
};

// What generating columns, fields or parameters shall do with those that already exist.
enum class AutoGenOption
{
    Update = 0,
    RegenerateAll = 1,
    Supplement = 2,
    Cancel = 3,
};

// While it lives the designer waits for data: its windows are painted but take no input, and after a moment the
// progress window shows, saying what `stageId` names. NoteReadingProgress lets the windows answer, and throws
// TransferCancelled once the user has cancelled or the host has gone. A transfer or a reading of data inside it waits
// in it, under the same window.
class DataWaitScope
{
public:
    virtual ~DataWaitScope() = default;
};

class DesignDialogs
{
public:
    // `eventNameId` is the string that names the event.
    virtual std::optional<std::wstring> EditEventScript(CDSObject& object, const std::wstring& script,
                                                        UINT eventNameId) const = 0;
    virtual std::optional<std::wstring> EditMemoText(CDSObject& object, const std::wstring& text,
                                                     MemoTextMode mode = MemoTextMode::Report) const = 0;
    virtual std::optional<std::wstring> EditExpression(CDSObject& object, const std::wstring& expression) const = 0;
    virtual std::optional<std::wstring> EditRichText(CDSReport& report, const std::wstring& rtf) const = 0;
    // Also answers none when the text was left as it was, unless `evenUnchanged`.
    virtual std::optional<std::wstring> EditText(const std::wstring& text, bool evenUnchanged = false) const = 0;

    // The default format is answered as an empty text.
    virtual std::optional<std::wstring> EditNumericFormat(const std::wstring& format) const = 0;
    virtual std::optional<std::wstring> EditDateTimeFormat(const std::wstring& format) const = 0;
    virtual std::optional<std::wstring> EditBooleanFormat(const std::wstring& format) const = 0;
    // The format dialog that suits a field of the type.
    std::optional<std::wstring> EditFormatForDataType(const std::wstring& format, QVFieldType type) const
    {
        if (type == QVFieldType::DateTime)
            return EditDateTimeFormat(format);
        return type == QVFieldType::Boolean ? EditBooleanFormat(format) : EditNumericFormat(format);
    }

    // The path of a picture file, or of a report template to open as a sub-report.
    virtual std::optional<std::wstring> ChoosePictureFile() const = 0;
    virtual std::optional<std::wstring> ChooseReportFile() const = 0;
    virtual std::optional<EnginePicture> EditPicture(const EnginePicture& picture) const = 0;

    // The connection string and the query of a recordset or of the report, edited and tried out.
    virtual std::optional<QueryTexts> EditQuery(const QueryOwnerInfo& owner, const QueryTexts& texts) const = 0;

    // `itemWordId` is the string that names what is generated.
    virtual AutoGenOption AskAutoGenOption(UINT itemWordId) const = 0;
    // The wait of a generation, from fetching its source to building what it found.
    virtual std::unique_ptr<DataWaitScope> WaitForData(UINT stageId) const = 0;

    // A notice that a command cannot be carried out, or why a query cannot be opened.
    virtual void Tell(const std::wstring& text) const = 0;
    // Whether the user goes on with a change that loses something; false when they cancel.
    virtual bool Confirm(const std::wstring& text) const = 0;
    // Whether the user answers yes to a question about a change that the command needs first.
    virtual bool AskYesNo(const std::wstring& text) const = 0;

    // These record and store their changes themselves.
    virtual void BrowseScripts(CDSReport& report) const = 0;
    virtual void EditImageList(CDSImageList& images) const = 0;
    virtual void EditPaperSettings(CDSReport& report) const = 0;
    virtual void EditCollection(const QVProperty::CCollectionProperty& collection, CDSObject& owner) const = 0;
    virtual void EditChartData(CDSChart& chart) const = 0;
    virtual void EditTitleLayout(CDSDetailGrid& grid) const = 0;

protected:
    DesignDialogs() = default;
    DesignDialogs(const DesignDialogs&) = default;
    DesignDialogs& operator=(const DesignDialogs&) = default;
    ~DesignDialogs() = default;
};
}
