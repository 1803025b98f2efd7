// Failure from below in what reads outside files and servers: fields discovered from XML and JSON data, and a
// picture loaded into a picture box. Whatever fails, the user is told why, and the design keeps what it had or takes
// the whole of the new.
#include <gtest/gtest.h>

#include <dlgs.h>

#include "FaultTrials.h"
#include "Soak.h"
#include "controls/graphic/DSPictureBox.h"
#include "data/Servers.h"
#include "data/fetch/ByteTransfer.h"
#include "designer/inspector/property/PropertyCommit.h"
#include "kit/Designer.h"
#include "kit/Desktop.h"
#include "kit/Engine.h"
#include "kit/Image.h"
#include "kit/Input.h"
#include "kit/Modal.h"
#include "model/data/DSField.h"
#include "model/data/DSRecordset.h"
#include "model/report/DSReport.h"
#include "platform/Boundary.h"
#include "platform/Faults.h"
#include "platform/Text.h"
#include "resources/dialogs/DetailGrid.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/Common.h"
#include "support/util/ResourceStrings.h"

namespace QVTest
{
namespace
{
constexpr const char* kXmlData = "<?xml version=\"1.0\"?><Orders>"
                                 "<Order><Id>1</Id><Customer>Ann</Customer><Price>2.5</Price></Order>"
                                 "<Order><Id>2</Id><Customer>Bo</Customer><Paid>true</Paid></Order></Orders>";
constexpr const char* kJsonData = R"({"Title": "orders", "Orders": [{"Id": 1, "Customer": "Ann", "Price": 2.5},
                                      {"Id": 2, "Customer": "Bo", "Paid": true}]})";

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);

struct PngFile : TemplateFile
{
    explicit PngFile(COLORREF color) { Canvas(60, 40, color).Snapshot().SavePng(Path()); }
};

// The caption and the labels of a dialog.
std::wstring TextOf(const OpenDialog& dialog)
{
    std::wstring text = dialog.Text();
    for (const WindowRef label : FindChildren(dialog, L"Static"))
        text += L' ' + label.Text();
    return text;
}

// Whether the text gives memory that ran out as the reason, in the system's words or in ours.
bool SaysMemoryRanOut(const std::wstring& text)
{
    const QVPlatform::FaultsPaused harness;
    const std::wstring systemWords = [] {
        try
        {
            throw std::bad_alloc();
        }
        catch (...)
        {
            return QVPlatform::DescribeCurrentException();
        }
    }();
    return text.find(LoadResString(IDS_OUT_OF_MEMORY)) != text.npos || text.find(systemWords) != text.npos;
}

class SourceFaults : public DesignerTest
{
protected:
    // What the user was told since the run began: the messages, and the error information of a failed answer.
    std::vector<std::wstring> Told() const
    {
        std::vector<std::wstring> told(m_modals->Texts());
        told.insert(told.end(), m_told.begin(), m_told.end());
        return told;
    }

    // What the last run was told, and the host events it raised, are let go, so that the run's heap blocks can be
    // counted: an event that memory kept from the host comes at the end of the next step, in the next Prepare.
    void BeginRun()
    {
        m_modals.reset();
        m_modals.emplace(true);
        m_told = {};
        Events().Events = {};
    }

    // Stands in the place of a dialog that a failure may keep from coming: a message that comes there is noted.
    void ExpectDialogWith(std::function<bool(const OpenDialog&)> isIt, std::function<void(OpenDialog)> script)
    {
        ExpectDialog([this, isIt = std::move(isIt), script = std::move(script)](OpenDialog dialog) {
            if (isIt(dialog))
                script(dialog);
            else
                m_told.push_back(TextOf(dialog));
        });
    }

    // Heap faults in both modes; a failure must have told the user why, and undo and redo must still give back the
    // checkpoint before the operation and the one it made. A failure leaves the design as it was, or as the run
    // without a fault left it, when memory ran out only after the change was whole, as in showing it.
    void TryHeapFaults(const std::string& operation, const std::function<void()>& prepare,
                       const std::function<bool()>& run, const std::function<void(bool changed)>& check,
                       bool countBlocks = true)
    {
        for (const Trial& trial : {kTrials[0], kTrials[1]})
        {
            std::string before, edited;
            std::optional<std::string> completed;
            const FaultRuns runs = RunWithFaults(
                trial.Source, trial.Mode,
                {.Prepare =
                     [&] {
                         prepare();
                         edited = Saved();
                         SetProperty(Report(), L"Title", L"checkpoint");
                         before = Saved();
                         BeginRun();
                     },
                 .Operation = run,
                 .Check =
                     [&](bool succeeded) {
                         ForgetModalExpectations();
                         const std::vector<std::wstring> told = Told();
                         if (succeeded)
                         {
                             EXPECT_TRUE(told.empty()) << ToUtf8(told.front());
                         }
                         else
                         {
                             // Only memory was made to fail: the user must hear that, and no other reason.
                             EXPECT_TRUE(std::ranges::any_of(told, SaysMemoryRanOut))
                                 << "A failure that nobody was told of as memory that ran out: "
                                 << (told.empty() ? "nothing" : ToUtf8(told.front()));
                         }
                         const std::string after = Saved();
                         if (succeeded && !completed)
                             completed = after;
                         const bool changed = completed && after == *completed && after != before;
                         EXPECT_TRUE(succeeded || changed || after == before) << "A failure that changed the design.";
                         EXPECT_TRUE(!succeeded || changed) << "A success that left another design than the first.";
                         check(changed);
                         if (changed)
                         {
                             Undo();
                             EXPECT_EQ(Saved(), before);
                         }
                         Undo();
                         EXPECT_EQ(Saved(), edited);
                         Redo();
                         EXPECT_EQ(Saved(), before);
                         if (changed)
                         {
                             Redo();
                             EXPECT_EQ(Saved(), after);
                         }
                         if (!succeeded)
                             ExpectTheNextPostDelivers(*this);
                     },
                 .CountBlocks = countBlocks});
            QVTest::Tell(operation, trial, runs);
        }
    }

    // A reason that the operation itself gave the caller.
    void Note(std::wstring reason)
    {
        const QVPlatform::FaultsPaused harness;
        m_told.push_back(std::move(reason));
    }

private:
    std::optional<CancelUnexpectedModals> m_modals{std::in_place, true};
    std::vector<std::wstring> m_told;
};

// What a recordset holds before discovery, what the user chooses to do with its fields, and what it holds after.
struct DiscoveryMode
{
    const char* Name;
    const char* Fields;
    int Choice; // in the dialog that asks what becomes of the fields there are; 0 when there are none
    const wchar_t* Before;
    const wchar_t* After;
};

class DiscoveryFaults : public SourceFaults
{
protected:
    // From an XML and a JSON file, under heap faults: each field is there, with its type, or none is, and the user
    // hears why.
    void TryDiscovery(const DiscoveryMode& mode)
    {
        for (const auto& [kind, data] : {std::pair{"XML", kXmlData}, std::pair{"JSON", kJsonData}})
        {
            const TemplateFile file(data);
            TryDiscoveryFrom(std::string(kind) + " file", file.Path(), mode);
        }
    }

    void TryDiscoveryFrom(const std::string& source, const std::wstring& address, const DiscoveryMode& mode)
    {
        TryHeapFaults(
            "Field discovery from " + source + mode.Name,
            [&] {
                Load(std::string(R"({"DetailGrid": {"Recordset": {"ConnectionString": "XML", "Fields": )") +
                     mode.Fields + "}}}");
                Report().DetailRecordset()->QuerySQL = address;
            },
            [&] {
                if (mode.Choice != 0)
                    AnswerAutoGenOption(mode.Choice);
                const HRESULT result = Control().DoAction(qvdaAutoGenField);
                const QVPlatform::FaultsPaused harness;
                // A failed answer carries error information that says why.
                if (FAILED(result))
                    Note(LastErrorText());
                return SUCCEEDED(result) && Told().empty();
            },
            [&](bool changed) { EXPECT_EQ(FieldList(), changed ? mode.After : mode.Before); });
    }

private:
    void AnswerAutoGenOption(int choice)
    {
        const QVPlatform::FaultsPaused harness;
        ExpectDialogWith([](const OpenDialog& dialog) { return dialog.Item(IDC_AUTO_GEN_UPDATE).Exists(); },
                         [choice](OpenDialog dialog) {
                             const QVPlatform::FaultsResumed user;
                             dialog.Click(choice);
                             dialog.Click(IDOK);
                         });
    }

    std::wstring FieldList() const
    {
        std::wstring list;
        for (const CDSField* field : Report().DetailRecordset()->Fields)
            list += field->Name + L':' + std::to_wstring(static_cast<int>(field->Type)) + L' ';
        return list;
    }
};

constexpr const char* kOldFields = R"([{"Name": "Customer", "Type": 1}, {"Name": "Old", "Type": 3}])";

TEST_F(DiscoveryFaults, ARecordsetWithoutFieldsGetsEveryFieldOrSaysWhyNot)
{
    TryDiscovery({"", "[]", 0, L"", L"Id:2 Customer:1 Paid:5 Price:3 "});
}

// Updating takes out the field that the data lacks, regenerating takes out all first: a failure must keep every field
// there was, in its place, also when memory has run out for good.
TEST_F(DiscoveryFaults, ARecordsetWithFieldsKeepsThemOrTakesTheNewOnesWhole)
{
    TryDiscovery(
        {", updating", kOldFields, IDC_AUTO_GEN_UPDATE, L"Customer:1 Old:3 ", L"Customer:1 Id:2 Paid:5 Price:3 "});
    TryDiscovery({", regenerating", kOldFields, IDC_AUTO_GEN_REGENERATE, L"Customer:1 Old:3 ",
                  L"Id:2 Customer:1 Paid:5 Price:3 "});
}

// Data that a server sends is decoded and read under the same faults: XML in UTF-16, and JSON compressed.
TEST_F(DiscoveryFaults, DataOverHttpGivesEveryFieldOrSaysWhyNot)
{
    for (const wchar_t* path : {L"/plain.xml", L"/zlib"})
        TryDiscoveryFrom("HTTP " + ToUtf8(path), HttpUrl(path), {"", "[]", 0, L"", L"编号:2 金额:3 "});
}

class PictureFaults : public SourceFaults
{
protected:
    void LoadBoxWithPicture()
    {
        Load(R"({"ReportHeaders": [{"Height": 3, "Controls": [
            {"ControlType": 7, "Name": "Logo", "Left": 0, "Top": 0, "Width": 3, "Height": 2}]}]})");
        Box().Picture = Designer().LoadPicture(m_old.Path());
    }

    CDSPictureBox& Box() const { return Find<CDSPictureBox>(L"Logo"); }

    // The box shows the old picture, or the new one when the operation changed the design.
    void ExpectShown(bool changed) const
    {
        const EnginePicture shown = Box().GetShownPicture();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown.Bytes(), changed ? m_newBytes : m_oldBytes);
    }

    // The inspector commits the address.
    void TrySettingImageFile(const std::string& operation, const std::wstring& address)
    {
        TryHeapFaults(
            operation, [&] { LoadBoxWithPicture(); },
            [&] {
                // The inspector holds the row's descriptor before the user commits.
                CPropertyBase& property = [&]() -> CPropertyBase& {
                    const QVPlatform::FaultsPaused harness;
                    return Property(Box(), L"ImageFile");
                }();
                try
                {
                    ApplyPropertyToObjects(property, {ObjectRef<CDSObject>(&Box())},
                                           [&] { property.SetValueFromText(address); });
                    return true;
                }
                catch (...)
                {
                    const QVPlatform::FaultsPaused harness;
                    Note(DescribeCurrentException());
                    return false;
                }
            },
            [&](bool changed) {
                ExpectShown(changed);
                EXPECT_EQ(Box().ImageFile, changed ? address : L"");
            });
    }

    const PngFile m_old{kRed};
    const PngFile m_new{kGreen};
    const std::vector<std::byte> m_oldBytes = Designer().LoadPicture(m_old.Path()).Bytes();
    const std::vector<std::byte> m_newBytes = Designer().LoadPicture(m_new.Path()).Bytes();
};

// The picture dialog that double-clicking the box opens: the box keeps its picture or takes the chosen one.
TEST_F(PictureFaults, ThePictureDialogLoadsThePictureOrSaysWhyNot)
{
    TryHeapFaults(
        "Loading a picture in the dialog", [&] { LoadBoxWithPicture(); },
        [&] {
            bool closed = false;
            std::optional<BandMouse> mouse;
            {
                const QVPlatform::FaultsPaused harness;
                mouse.emplace(Box());
                ExpectDialogWith([](const OpenDialog& dialog) { return dialog.Item(IDC_PICTURE_LOAD).Exists(); },
                                 [&](OpenDialog dialog) {
                                     ExpectDialogWith(
                                         [](const OpenDialog& files) {
                                             return files.Item(cmb13).Exists() || files.Item(edt1).Exists();
                                         },
                                         [&](OpenDialog files) {
                                             files.Type(IsWindowVisible(files.Item(cmb13)) ? cmb13 : edt1,
                                                        m_new.Path());
                                             files.Click(IDOK);
                                         });
                                     {
                                         const QVPlatform::FaultsResumed user;
                                         dialog.Click(IDC_PICTURE_LOAD);
                                     }
                                     dialog.Click(IDOK);
                                     closed = true;
                                 });
            }
            mouse->DoubleClick({30, 30});
            const QVPlatform::FaultsPaused harness;
            return closed && Told().empty();
        },
        [&](bool changed) {
            ExpectShown(changed);
            // The file is a picture: whatever failed, it was not the file.
            const std::wstring notAPicture = FormatResString(IDS_FILE_NOT_A_PICTURE, m_new.Path());
            for (const std::wstring& told : Told())
                EXPECT_EQ(told.find(notAPicture), std::wstring::npos) << ToUtf8(told);
        });
}

// A file named in the box's ImageFile property, as the inspector commits it: the box shows it, or keeps what it showed
// and the property its value.
TEST_F(PictureFaults, TheImageFilePropertyShowsTheFileOrSaysWhyNot)
{
    TrySettingImageFile("Setting a picture box's ImageFile", m_new.Path());
}

// The same picture, from a server.
TEST_F(PictureFaults, TheImageFilePropertyShowsAPictureFromAServerOrSaysWhyNot)
{
    const std::wstring url = HttpUrl(L"/uploads/picture.png");
    const std::string bytes = FileText(m_new.Path());
    ZERudov::SaveBytesToUrlOrFile(nullptr, url,
                                  std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    TrySettingImageFile("Setting a picture box's ImageFile to a URL", url);
}
}
}
