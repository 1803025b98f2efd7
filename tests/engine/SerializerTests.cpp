// The serialiser, as undo and the clipboard use it.
#include <gtest/gtest.h>

#include "engine/Samples.h"
#include "kit/Iterations.h"
#include "platform/com/HResult.h"
#include "support/vocabulary/Enums.h"

using namespace QVTest;
using ZERudov::QVControlType;

namespace
{
using Block = std::vector<std::byte>;

// Writes engine objects to a block of bytes and reads them back. The fixture's serializer is
// itself a report: BlockOf opens a write, lets the objects write themselves in order and closes
// it, while ScratchCopyOf brings in a report from elsewhere. Closing a write empties the
// serializer, unless the write is nested in a load. A LoadScope holds a load open, and objects
// must be read in the order in which they were written. GoogleTest builds a new fixture for each
// test, so no serializer state passes between them.
class EngineSerializer : public testing::Test
{
protected:
    Block BlockOf(std::initializer_list<EngineObject> objects) const
    {
        serializer.BeginSerialize();
        for (const EngineObject& object : objects)
            object.Serialize();
        return serializer.EndSerialize();
    }

    EngineReport ScratchCopyOf(const EngineReport& report) const
    {
        EngineReport scratch(serializer.Scratch(ObjectKind::Report));
        scratch.CopyFrom(report);
        return scratch;
    }

    const EngineReport serializer = EngineReport::Create().CreateSerializer();
};
}

TEST_F(EngineSerializer, ObjectsComeBackInOrderAndReplaceTheirState)
{
    const EngineObject field = serializer.Scratch(ObjectKind::Field);
    field.Put(L"Name", L"Amount");
    const Block block = BlockOf({field, ScratchCopyOf(SampleReport())});

    const EngineReport other = EngineReport::Create().CreateSerializer();
    const EngineObject target = other.Scratch(ObjectKind::Field);
    // Format was not set on the written field, so reading must clear it; the footer added to the
    // other report must vanish likewise.
    target.Put(L"Format", L"0.00");
    other.ReportFooters().Add();
    const LoadScope load(other, block);
    target.Deserialize();
    EXPECT_EQ(target.Get<std::wstring>(L"Name") + target.Get<std::wstring>(L"Format"), L"Amount");
    EXPECT_FALSE(other.IsAtEnd());
    other.Deserialize();
    EXPECT_EQ(TemplateText(other), TemplateText(SampleReport()));
    EXPECT_TRUE(other.IsAtEnd());
}

TEST_F(EngineSerializer, EveryKindOfScratchObjectIsFreshAndTravels)
{
    const auto check = [&](auto kind) {
        const EngineObject source = serializer.Scratch(kind);
        source.Put(L"Tag", L"tag");
        // Made while the first object still carries its tag, to prove that a second one of the
        // same kind does not inherit it.
        const EngineObject target = serializer.Scratch(kind);
        EXPECT_EQ(target.Get<std::wstring>(L"Tag"), L"");
        const LoadScope load(serializer, BlockOf({source}));
        target.Deserialize();
        EXPECT_EQ(target.Get<std::wstring>(L"Tag"), L"tag");
    };
    // Both loops count through the numeric values, so a kind added after the last one named here
    // needs a new bound.
    for (int kind = 0; kind <= static_cast<int>(ObjectKind::FreeGridCell); ++kind)
        check(ObjectKind{kind});
    for (int type = 1; type <= static_cast<int>(QVControlType::FreeGrid); ++type)
    {
        check(QVControlType{type});
        EXPECT_EQ(serializer.Scratch(QVControlType{type}).Get<int>(L"ControlType"), type);
    }
}

TEST_F(EngineSerializer, UndoRecordDuringPasteDisturbsNothing)
{
    const Block clipboard = BlockOf({serializer.Parameters().Add(), serializer.Parameters().Add()});
    EXPECT_EQ(serializer.Parameters().Count(), 0);
    {
        const LoadScope load(serializer, clipboard);
        serializer.Parameters().Add().Deserialize();
        // Writes in the middle of a load, on the same serializer. The next read must carry on with
        // the second parameter, and the first must survive.
        BlockOf({serializer.Scratch(QVControlType::Line)});
        serializer.Parameters().Add().Deserialize();
        EXPECT_EQ(serializer.Parameters().Count(), 2);
    }
    EXPECT_EQ(serializer.Parameters().Count(), 0);
}

TEST_F(EngineSerializer, DiscardingLeavesChildReportsAndPicturesWhole)
{
    serializer.CopyFrom(SampleReport());
    const EngineCollection controls = serializer.ReportHeaders().Item(1).Collection(L"Controls");
    const auto picture = controls.Item(3).Get<EnginePicture>(L"Picture");
    const auto child = controls.Item(6).Get<EngineReport>(L"Report");
    // Writing empties the serializer, but the picture and the child report held above must keep
    // their content.
    BlockOf({serializer});
    EXPECT_EQ(TemplateText(serializer), TemplateText(EngineReport::Create()));
    EXPECT_EQ(picture.Type(), PictureType::Png);
    EXPECT_EQ(child.Get<std::wstring>(L"Title"), L"子报表");
}

TEST_F(EngineSerializer, MovedPictureBoxTravelsWithoutItsPicture)
{
    const EngineObject box = serializer.Scratch(QVControlType::PictureBox);
    box.Put(L"Picture", SamplePicture(PictureType::Bmp));
    // The pixels of a 24-bit BMP take 64 * 32 * 3 = 6144 bytes; a block below 100 cannot contain
    // them.
    EXPECT_GT(BlockOf({box}).size(), 6000U);
    box.Put(L"ImageIndex", -1000);
    EXPECT_LT(BlockOf({box}).size(), 100U);
}

TEST_F(EngineSerializer, FailedReadChangesNothingAndEndsTheBlock)
{
    EXPECT_THROW(serializer.BeginLoad({}), HResultError);
    EXPECT_TRUE(serializer.IsAtEnd());

    const EngineObject line = serializer.Scratch(QVControlType::Line);
    const EngineObject field = serializer.Scratch(ObjectKind::Field);
    field.Put(L"Name", L"kept");
    const Block whole = BlockOf({serializer.Scratch(ObjectKind::Field)});
    // Three failures: an object of another kind comes first, the block holds no object, or its
    // last byte is missing. In the first case the matching field behind the line must not be read
    // either.
    for (const Block& block : {BlockOf({line, field}), BlockOf({}), Block(whole.begin(), whole.end() - 1)})
    {
        const LoadScope load(serializer, block);
        EXPECT_THROW(field.Deserialize(), HResultError);
        EXPECT_TRUE(serializer.IsAtEnd());
        EXPECT_EQ(field.Get<std::wstring>(L"Name"), L"kept");
    }
}

TEST_F(EngineSerializer, MutationsLoadOrAreRefusedCleanly)
{
    const Block block = BlockOf({ScratchCopyOf(SampleReport()), serializer.Scratch(ObjectKind::Report)});
    const std::string original(reinterpret_cast<const char*>(block.data()), block.size());
    std::mt19937 random(3);
    int accepted = 0;
    for (int run = Iterations(500, 10000); run > 0; --run)
    {
        const std::string mutated = Mutated(original, random);
        try
        {
            // Opened inside the try, since a mutation can already be refused here. The span refers
            // to the mutated string, which therefore has to outlive the scope.
            const LoadScope load(serializer, std::as_bytes(std::span(mutated)));
            while (!serializer.IsAtEnd())
                serializer.Deserialize();
            ++accepted;
        }
        catch (const HResultError& error)
        {
            ASSERT_EQ(error.Code(), E_INVALIDARG) << run;
            ASSERT_NE(error.Message(), L"") << run;
        }
    }
    RecordProperty("Accepted", accepted);
    EXPECT_GT(accepted, 0);
}
