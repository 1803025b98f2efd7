// The picture dialog and the image collection dialog, with real files.
#include "controls/graphic/DSPictureBox.h"
#include "designer/dialogs/EditingDialogs.h"
#include "inspector/InspectorFixture.h"
#include "kit/Faults.h"
#include "platform/WholeFile.h"
#include "resources/dialogs/Editing.h"

#include <filesystem>

using namespace QVTest;

namespace
{
// Solid colours far apart, so that counting exact pixels tells which picture is on the screen.
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

// A real PNG of 60 by 40 pixels in one colour, written over the file that the base provides; shown
// at full size it gives 2400 pixels of that colour.
struct PngFile : TemplateFile
{
    explicit PngFile(COLORREF color) { Canvas(60, 40, color).Snapshot().SavePng(Path()); }
};

class PictureDialogs : public InspectorTest
{
public:
    // A file that gives no picture is refused with a message that says so.
    static void ClickAndChoose(OpenDialog dialog, int button, const std::wstring& path,
                               const wchar_t* refusal = nullptr)
    {
        // Both answers are queued before the click, in the order in which the boxes appear: first
        // the file dialog, then the refusal. A null refusal means that no message is expected.
        ExpectFileDialog(path);
        if (refusal)
            ExpectMessageBox(refusal);
        dialog.Click(button);
    }

    static int Previewed(OpenDialog dialog, COLORREF color)
    {
        // The preview has to be painted before its window is captured, or the count would see the
        // previous picture.
        PumpMessages();
        return Image::OfWindow(dialog.Item(IDC_PICTURE_PREVIEW)).Count(color);
    }
};
}

TEST_F(PictureDialogs, ALoadedPictureIsPreviewedAndSavedBackByteForByte)
{
    Load(R"({"ReportHeaders": [{"Height": 3, "Controls": [
        {"ControlType": 7, "Name": "Logo", "Left": 0, "Top": 0, "Width": 3, "Height": 2}]}]})");
    const PngFile png(kRed);
    const TemplateFile copy;
    // With the file gone, Save As has nothing to replace and asks no question about it.
    DeleteFileW(copy.Path().c_str());
    ExpectDialog([&](OpenDialog dialog) {
        EXPECT_FALSE(dialog.Item(IDC_PICTURE_SAVE_AS).IsEnabled());
        ClickAndChoose(dialog, IDC_PICTURE_LOAD, png.Path());
        EXPECT_EQ(dialog.ItemText(IDC_PICTURE_TYPE), L"png");
        EXPECT_EQ(dialog.ItemText(IDC_PICTURE_SIZE), L"60 * 40");
        // At least 2400 red pixels, so the preview does not shrink a picture of this size.
        EXPECT_GE(Previewed(dialog, kRed), 60 * 40);
        Image::OfWindow(dialog).Keep(L"picture");
        ClickAndChoose(dialog, IDC_PICTURE_SAVE_AS, copy.Path());

        // The first cannot be created, the second takes no bytes.
        for (const wchar_t* refused : {L"Z:\\proc\\picture.png", L"Z:\\dev\\full"})
        {
            // The path serves twice: it is what the file dialog answers and what the message has
            // to name.
            ExpectFileDialog(refused);
            ExpectMessageBox(refused);
            dialog.Click(IDC_PICTURE_SAVE_AS);
        }
        dialog.Click(IDOK);
    });
    // The double click opens the dialog, and the script above runs inside this call.
    MouseOn(Find(L"Logo")).DoubleClick({30, 30});
    // Equal bytes show that the picture keeps the data of its file and is not encoded anew on
    // saving.
    EXPECT_EQ(copy.Content(), png.Content());
    EXPECT_GT(Screenshot(Find(L"Logo")).Count(kRed), 0);
    Undo();
    EXPECT_FALSE(Find<CDSPictureBox>(L"Logo").Picture);
}

TEST_F(PictureDialogs, ClearingLeavesNoPictureAndAFailedLoadKeepsTheOldOne)
{
    // The temporary file object ends with this statement, while the picture is used through the
    // rest of the test.
    const EnginePicture picture = Designer().LoadPicture(PngFile(kRed).Path());
    ExpectDialog([](OpenDialog dialog) { dialog.Click(IDOK); });
    // OK without a change gives an empty optional, which tells the caller that there is nothing to
    // store.
    EXPECT_FALSE(EditPictureInDialog(Designer(), picture));

    ExpectDialog([&](OpenDialog dialog) {
        dialog.Click(IDC_PICTURE_CLEAR);
        EXPECT_EQ(dialog.ItemText(IDC_PICTURE_TYPE) + dialog.ItemText(IDC_PICTURE_SIZE), L"");
        EXPECT_FALSE(dialog.Item(IDC_PICTURE_SAVE_AS).IsEnabled());
        EXPECT_EQ(Previewed(dialog, kRed), 0);
        dialog.Click(IDOK);
    });
    // A cleared picture is a result of its own: the optional holds a value, and that value is an
    // empty picture. Mixing it up with the empty optional would make clearing impossible.
    EXPECT_EQ(EditPictureInDialog(Designer(), picture), std::optional(EnginePicture()));

    const TemplateFile text("no picture");
    const std::pair<std::wstring, const wchar_t*> failures[] = {
        {text.Path(), L"不是可以识别的图像"},
        {text.Path() + L".missing", L"不能读取文件"},
    };
    // One file can be read but is no image, the other cannot be read, and each has its own
    // message. After both, the dialog still shows the old picture, and OK reports no change.
    for (const auto& [path, message] : failures)
    {
        ExpectDialog([&](OpenDialog dialog) {
            ClickAndChoose(dialog, IDC_PICTURE_LOAD, path, message);
            EXPECT_EQ(dialog.ItemText(IDC_PICTURE_TYPE), L"png");
            EXPECT_TRUE(dialog.Item(IDC_PICTURE_SAVE_AS).IsEnabled());
            EXPECT_GT(Previewed(dialog, kRed), 0);
            dialog.Click(IDOK);
        });
        EXPECT_FALSE(EditPictureInDialog(Designer(), picture));
    }
}

TEST_F(PictureDialogs, TheImageListChangesInOneStepAndOnlyOnOk)
{
    // The box names its picture by ImageIndex, which counts from one, so it shows whatever stands
    // first in the list.
    Load(R"({"ReportHeaders": [{"Height": 3, "Controls": [
        {"ControlType": 7, "Name": "Logo", "Width": 3, "Height": 2, "ImageIndex": 1}]}]})");
    UseEnglish();
    const PngFile red(kRed), green(kGreen), blue(kBlue);
    const TemplateFile text("no picture");
    ExpectDialog([&](OpenDialog dialog) {
        // The text file is refused between two good ones and takes no place in the list, which
        // becomes red, green, blue.
        for (const std::wstring& path : {red.Path(), green.Path(), text.Path(), blue.Path()})
            ClickAndChoose(dialog, IDC_IMAGES_ADD, path, path == text.Path() ? L"不是可以识别的图像" : nullptr);
        EXPECT_EQ(dialog.ItemText(IDC_IMAGES_INFORMATION), L"大小: 60*40 类型: png");
        // The index counts from zero, so this is the green picture. Removing it renumbers the
        // entries to 1 and 2 and selects the blue one that moved up; Up then makes the list blue,
        // red.
        dialog.Choose(IDC_IMAGES_LIST, 1);
        EXPECT_GT(Previewed(dialog, kGreen), 0);
        Image::OfWindow(dialog).Keep(L"image-list");
        dialog.Click(IDC_IMAGES_REMOVE);
        EXPECT_EQ(dialog.ItemTexts(IDC_IMAGES_LIST), (Texts{L"1", L"2"}));
        EXPECT_GT(Previewed(dialog, kBlue), 0);
        dialog.Click(IDC_IMAGES_UP);
        dialog.Click(IDOK);
    });
    Grid().PressButton(L"ImageList");
    EXPECT_EQ(Report().ImageList.Images.size(), 2u);
    // The box still has index 1 and now shows blue, because the list changed beneath it.
    EXPECT_GT(Screenshot(Find(L"Logo")).Count(kBlue), 0);

    const std::string saved = Saved();
    ExpectDialog([](OpenDialog dialog) {
        // Up with nothing above and Down on the last entry move nothing, so OK has no change to
        // store.
        dialog.Click(IDC_IMAGES_UP);
        dialog.Choose(IDC_IMAGES_LIST, 1);
        dialog.Click(IDC_IMAGES_DOWN);
        dialog.Click(IDOK);
    });
    EditImageListInDialog(Report().ImageList);
    ExpectDialog([](OpenDialog dialog) {
        // Two pictures and three clicks: the last one meets an empty list. The script ends without
        // OK, so the removals are dropped and the saved text stays the same.
        for (int click = 0; click < 3; ++click)
            dialog.Click(IDC_IMAGES_REMOVE);
        EXPECT_EQ(dialog.ItemText(IDC_IMAGES_INFORMATION), L"");
    });
    EditImageListInDialog(Report().ImageList);
    EXPECT_EQ(Saved(), saved);

    // One undo takes back the additions, the removal and the move, and the edits that changed
    // nothing have left no further step.
    Undo();
    EXPECT_FALSE(History().CanUndo());
    EXPECT_EQ(Screenshot(Find(L"Logo")).Count(kBlue), 0);
}

// A file that gives no picture is refused as the picture dialog refuses it; the box keeps its picture, its own or the
// one of its file, which the template keeps too. A file that gives one replaces it in one step.
TEST_F(PictureDialogs, TheImageFileRowTakesOnlyAFileThatGivesAPicture)
{
    const PngFile red(kRed), green(kGreen);
    const TemplateFile text("no picture");
    for (const bool ownPicture : {true, false})
    {
        SCOPED_TRACE(ownPicture ? "the box's own picture" : "the picture of its file");
        // In the first pass the picture belongs to the box and the row is empty; in the second the
        // box shows the picture of the file it names.
        const std::wstring file = ownPicture ? L"" : red.Path();
        std::string box = R"({"ControlType": 7, "Name": "Logo", "Width": 3, "Height": 2, "ImageFile": ")";
        for (const char character : ToUtf8(file)) // as a JSON string
            box += character == '\\' ? std::string("\\\\") : std::string(1, character);
        Load(R"({"ReportHeaders": [{"Height": 3, "Controls": [)" + box + R"("}]}]})");
        // The picture is set on the object directly, which makes no undo step, and before the text
        // to compare with is taken.
        if (ownPicture)
            Find<CDSPictureBox>(L"Logo").Picture = Designer().LoadPicture(red.Path());
        const std::string before = Saved();
        Select({L"Logo"});

        const std::pair<std::wstring, const wchar_t*> failures[] = {
            {text.Path(), L"不是可以识别的图像"},
            {text.Path() + L".missing", L"不能读取文件"},
        };
        for (const auto& [path, message] : failures)
        {
            // Cancel gives up the typed path, so the row opened again shows the old file.
            ExpectRefusal(IDCANCEL, message);
            Grid().Enter(L"ImageFile", path);
            EXPECT_EQ(Grid().Open(L"ImageFile").Text(), file);
            // Closes the editor that was opened for the look, so that the next pass starts without
            // one.
            PressKey(VK_ESCAPE);
            EXPECT_EQ(Saved(), before);
            EXPECT_FALSE(History().CanUndo());
            EXPECT_GT(Screenshot(Find(L"Logo")).Count(kRed), 0);
        }

        // Enter on a row with a button also opens its dialog, once the value has been taken.
        ExpectFileDialog(L"");
        Grid().Enter(L"ImageFile", green.Path());
        // Green without any red: the new file replaces the old picture, the box's own one too. The
        // single undo below brings back both the picture and the file name.
        EXPECT_GT(Screenshot(Find(L"Logo")).Count(kGreen), 0);
        EXPECT_EQ(Screenshot(Find(L"Logo")).Count(kRed), 0);
        Undo();
        EXPECT_FALSE(History().CanUndo());
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(Find<CDSPictureBox>(L"Logo").ImageFile, file);
        EXPECT_GT(Screenshot(Find(L"Logo")).Count(kRed), 0);
    }
}

// Every row that names a picture file refuses a file that gives none, typed or chosen with its button, with the same
// messages: the old value stays, and no step is made. A template whose picture is missing still loads.
TEST_F(PictureDialogs, EveryPictureFileRowRefusesWhatGivesNoPicture)
{
    const PngFile red(kRed);
    const TemplateFile text("no picture");
    struct Row
    {
        const char* What;
        const wchar_t* Object; // null for the report
        const wchar_t* Name;
    };
    const Row rows[] = {{"the report's back image", nullptr, L"BackImage.BackImageFile"},
                        {"a picture box", L"Logo", L"ImageFile"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.What);
        Load(R"({"ReportHeaders": [{"Height": 3, "Controls": [{"ControlType": 7, "Name": "Logo", "Width": 3,
            "Height": 2}]}]})");
        // The cast gives both branches the base type, so that one reference can stand for a box or
        // for the report.
        CDSObject& object = row.Object ? Find(row.Object) : static_cast<CDSObject&>(Report());
        SetProperty(object, row.Name, red.Path());
        const std::string before = Saved();
        if (row.Object)
            object.Select();
        else
            Selection().SelectReport();

        const std::pair<std::wstring, const wchar_t*> typed[] = {
            {text.Path(), L"不是可以识别的图像"},
            {L"C:\\no\\such\\back.png", L"不能读取文件"},
        };
        // Setting the good file above may itself have been reported as a change, so the events so
        // far are taken off before those of the refusals are counted.
        Events().Take();
        for (const auto& [path, message] : typed)
        {
            ExpectRefusal(IDCANCEL, message);
            Grid().Enter(row.Name, path);
            PressKey(VK_ESCAPE);
            EXPECT_EQ(GetProperty(object, row.Name), red.Path());
        }
        // The button leads to the same check as typing: the file dialog answers first, then the
        // refusal follows.
        ExpectFileDialog(text.Path());
        ExpectRefusal(IDCANCEL, L"不是可以识别的图像");
        Grid().PressButton(row.Name);
        PressKey(VK_ESCAPE);
        EXPECT_EQ(GetProperty(object, row.Name), red.Path());
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(Events().Count(EventId::DataChange), 0);
    }

    // No message is expected during this load: a missing file is refused when a user enters it,
    // but a template that already names one keeps the name.
    Load(R"({"BackImageFile": "C:\\no\\such\\back.png", "ReportHeaders": [{"Height": 3, "Controls": [
        {"ControlType": 7, "Name": "Logo", "Width": 3, "Height": 2, "ImageFile": "C:\\no\\such\\logo.png"}]}]})");
    EXPECT_EQ(Report().BackImageFile, L"C:\\no\\such\\back.png");
    EXPECT_EQ(Find<CDSPictureBox>(L"Logo").ImageFile, L"C:\\no\\such\\logo.png");
}

#ifdef QV_CHECKED
// Save As writes beside the file it replaces and puts the whole picture in its place, or leaves the old file as it
// was with nothing beside it, and says why in the system's words.
TEST_F(PictureDialogs, SaveAsReplacesAFileWholeOrLeavesItAsItWas)
{
    const PngFile red(kRed), green(kGreen);
    const std::string old = green.Content();
    const std::filesystem::path target(green.Path());
    // Finds names that begin with a tilde and are as long as the target's: beside abc.png, ~bc.png
    // counts and ~abc.png does not. A change in how the temporary file is named has to be followed
    // here, or the check finds nothing and passes.
    const auto leftBeside = [&] {
        std::vector<std::wstring> names;
        for (const auto& entry : std::filesystem::directory_iterator(target.parent_path()))
        {
            const std::wstring name = entry.path().filename().wstring();
            if (name.starts_with(L'~') && name.size() == target.filename().wstring().size())
                names.push_back(name);
        }
        return names;
    };
    // The target exists, so the file dialog is followed by the question whether to replace it,
    // which is answered with yes.
    const auto saveOver = [&] {
        ExpectFileDialog(green.Path());
        ExpectMessageBox(L"文件已经存在", IDYES);
    };

    ExpectDialog([&](OpenDialog dialog) {
        // The disk is full from the first write on; the file is opened.
        saveOver();
        ExpectMessageBox(QVPlatform::SystemErrorText(ERROR_DISK_FULL));
        // Counting starts with the opening, so 2 lets that through and fails the first write; the
        // persistent mode keeps the later ones failing too.
        QVPlatform::FileFaults().Arm(2, FaultMode::Persistent);
        dialog.Click(IDC_PICTURE_SAVE_AS);
        // The faults have to end here, before the file is read back and saved again.
        QVPlatform::FileFaults().Disarm();
        EXPECT_EQ(green.Content(), old);
        EXPECT_EQ(leftBeside(), std::vector<std::wstring>());

        saveOver();
        dialog.Click(IDC_PICTURE_SAVE_AS);
        dialog.Click(IDOK);
    });
    // The dialog holds the red picture while the target is the green file, so the content tells
    // whether the replacement took place.
    EditPictureInDialog(Designer(), Designer().LoadPicture(red.Path()));
    EXPECT_EQ(green.Content(), red.Content());
    EXPECT_EQ(leftBeside(), std::vector<std::wstring>());
}
#endif
