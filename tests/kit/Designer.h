// A real designer control in a window of its own, for the tests of the design-side folders.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "designer/com/DispatchIds.h"
#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"
#include "kit/Desktop.h"
#include "kit/Engine.h"
#include "kit/Events.h"
#include "kit/Image.h"
#include "kit/Input.h"
#include "model/report/DSReport.h"
#include "platform/com/HResult.h"

namespace QVDesign
{
class CDSSectionBase;
}

namespace QVTest
{
using namespace QVDesign;

// Options for a designer that shows only its layout surface, which is much quicker to open.
inline constexpr DWORD kLayoutOnly = kAllBits & ~(qvdoShowToolbar | qvdoShowExplorer | qvdoShowInspector);

// Mouse gestures on a band, in pixels at 100 % from its corner, whatever the zoom is.
class BandMouse
{
public:
    // The object is a band, or a cell or control in one.
    explicit BandMouse(CDSObject& object);

    void Move(POINT point) const { m_mouse.Move(m_designer.Settings().Zoomed(point)); }
    void Down(POINT point, int button = VK_LBUTTON) const { m_mouse.Down(m_designer.Settings().Zoomed(point), button); }
    void Up(POINT point, int button = VK_LBUTTON) const { m_mouse.Up(m_designer.Settings().Zoomed(point), button); }
    void Click(POINT point, int button = VK_LBUTTON) const
    {
        m_mouse.Click(m_designer.Settings().Zoomed(point), button);
    }
    void DoubleClick(POINT point) const { m_mouse.DoubleClick(m_designer.Settings().Zoomed(point)); }
    void Drag(POINT from, POINT to) const
    {
        m_mouse.Drag(m_designer.Settings().Zoomed(from), m_designer.Settings().Zoomed(to));
    }

private:
    const DesignSite& m_designer;
    Mouse m_mouse;
};

// Undo and a load can replace any object of the tree: look it up again afterwards.
class TestDesigner
{
public:
    explicit TestDesigner(DWORD options = kLayoutOnly);
    TestDesigner(const TestDesigner&) = delete;
    TestDesigner& operator=(const TestDesigner&) = delete;
    ~TestDesigner();

    TestHost& Host() { return m_host; }
    // The control as its host sees it.
    IQVDesigner& Control() const { return *m_control.Get(); }
    CDesignerWnd& Designer() const { return *m_designer; }
    CDSReport& Report() const { return *m_designer->Report(); }
    CDesignerController& Controller() const { return m_designer->Controller(); }
    CDesignState& Design() const { return m_designer->Design(); }
    CSelectionList& Selection() const { return Design().Selection(); }
    CUndoHistory& History() const { return Design().History(); }
    // The host's events since the last load; their ids are in EventId.
    EventRecorder& Events() { return m_events; }

    // Each hands the control a new report.
    void Load(std::string_view json);
    void LoadFile(const std::filesystem::path& path);
    void Load(const EngineReport& report);
    // The template of the design as it is now. The history and Dirty stay as they are.
    std::string Saved() const;

    // The first object of that class and Name, parents first and in the order of ForEachChild.
    template <typename T = CDSObject>
    T* TryFind(std::wstring_view name) const
    {
        return static_cast<T*>(FindObject([&](CDSObject& object) {
            if constexpr (std::is_same_v<T, CDSObject>)
                return object.Name == name;
            else
                return object.Name == name && dynamic_cast<T*>(&object);
        }));
    }
    // The same; it throws when there is none.
    template <typename T = CDSObject>
    T& Find(std::wstring_view name) const
    {
        if (T* const object = TryFind<T>(name))
            return *object;
        throw std::runtime_error("The design has no such object as " + ToUtf8(name));
    }
    // Makes these the selection, in this order.
    void Select(std::initializer_list<std::wstring_view> names) const;

    // A property is named as in "Width", "Border.Pen.PenWidth" or "Anchor.Left"; texts are the English ones.
    static CPropertyBase& Property(const CDSObject& object, std::wstring_view path);
    static std::wstring GetProperty(CDSObject& object, std::wstring_view path);
    // One undo step, as the inspector makes it. A refused value throws CQVException.
    void SetProperty(CDSObject& object, std::wstring_view path, std::wstring_view text) const;
    void SetProperty(std::wstring_view name, std::wstring_view path, std::wstring_view text) const
    {
        SetProperty(Find(name), path, text);
    }
    // The message with which SetProperty refuses the value; empty when it takes it.
    std::wstring RefusalOf(CDSObject& object, std::wstring_view path, std::wstring_view text) const;

    // Straight on the history; both throw when there is no such step.
    void Undo() const;
    void Redo() const;
    void DoAction(QVDesignerAction action) const { ThrowIfFailed(m_control->DoAction(action)); }

    // The band that the object is, or lies in.
    static CDSSectionBase& BandOf(CDSObject& object);
    static BandMouse MouseOn(CDSObject& object) { return BandMouse(object); }
    // The whole control, or only the window of an object's band.
    Image Screenshot() const;
    static Image Screenshot(CDSObject& object);

private:
    CDSObject* FindObject(const std::function<bool(CDSObject&)>& matches) const;

    ComPtr<IQVDesigner> m_control;
    CDesignerWnd* m_designer;
    TestHost m_host;
    EventRecorder m_events;
};

// Derive with `DesignerTest(kAllBits)` for a designer with all its panes.
class DesignerTest : public testing::Test, public TestDesigner
{
public:
    explicit DesignerTest(DWORD options = kLayoutOnly) : TestDesigner(options) {}
};
}
