// Load and save share one list of values, so that they cannot drift apart. This is what walks that list.
#pragma once

#include "engine/contract/EngineObject.h"
#include "model/core/ChangeJournal.h"
#include "model/core/GeometryPair.h"
#include "support/draw/PenRecord.h"

namespace QVDesign
{
class CDSObject;

class EngineExchange
{
public:
    enum Direction
    {
        Load,
        Save,
    };

    EngineExchange(EngineObject object, Direction direction, bool withChildren, const UnitScale& scale);

    bool IsLoading() const { return m_direction == Load; }
    bool WithChildren() const { return m_withChildren; }
    const EngineObject& Object() const { return m_object; }

    // The same exchange with one of the engine object's parts, such as its TextFormat.
    EngineExchange Child(const wchar_t* name) const;

    template <typename T>
    void Value(const wchar_t* name, T& value)
    {
        if (IsLoading())
            ChangeJournal::Store(value, m_object.Get<T>(name));
        else
            m_object.Put(name, value);
    }

    // For a value that the object keeps in another form, such as a link by its text: saves `current`, or answers the
    // loaded value, which the caller then stores. What stands in for it is a local that is gone before the step ends,
    // so it is never kept in the journal.
    template <typename T>
    T ValueOf(const wchar_t* name, T current) const
    {
        if (IsLoading())
            return m_object.Get<T>(name);
        m_object.Put(name, current);
        return current;
    }

    void Length(const wchar_t* name, GeometryPair& length, Axis axis);

    // A font that is null or equals the inherited one is not saved, and comes back as null.
    void Font(const wchar_t* name, ComPtr<IFont>& font, IFont* inherited);

    void Pen(const wchar_t* name, PenRecord& pen);
    void Border(const wchar_t* name, BorderRecord& border);

    // Loads or saves a whole design object from or into this exchange's engine object.
    void Transfer(CDSObject& object) const;

private:
    EngineObject m_object;
    Direction m_direction;
    bool m_withChildren;
    const UnitScale& m_scale;
};
}
