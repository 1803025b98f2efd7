// The layer of descriptors that hold a value, and the protocol by which every property is changed.
#pragma once

#include "model/properties/PropertyBase.h"
#include "model/undo/ObjectMementos.h"
#include "support/util/QVException.h"

namespace QVProperty
{
template <typename T>
class CPropertyImpl : public CPropertyBase
{
public:
    using ValueType = T;

    T Value{};

    std::function<T(CDSObject&)> Getter;
    // Throws for a value that is refused.
    std::function<void(CDSObject&, const T&)> Check;
    // Pushes the undo record, where the object's own properties are not what has to be recorded.
    std::function<void(CDSObject&)> Record;
    // May also refuse the value by throwing, as long as it has changed nothing by then.
    std::function<void(CDSObject&, const T&)> Store;
    std::function<void(CDSObject&)> AfterStore;
    // A value equal to the object's is recorded and stored all the same.
    bool StoresEqualValue = false;

    void LoadFromObject(CDSObject& object) override
    {
        if (Getter)
            Value = Getter(object);
    }

    bool EqualsObjectValue(CDSObject& object) const override { return Getter && Getter(object) == Value; }
    void StoreToObject(CDSObject& object) override { SetOn(object, Value); }

    // Compares, checks, records and stores. The value is a copy because observers may reload the held one.
    void SetOn(CDSObject& object, const T value) const
    {
        if (!Store || (!StoresEqualValue && Getter(object) == value))
            return;
        if (Check)
            Check(object, value);

        const UndoGroup step(object.History());
        try
        {
            Record ? Record(object) : BeforePropertyChange(object, *this);
            Store(object, value);
        }
        catch (const CQVException&)
        {
            // A refusal comes before the store has changed anything, so there is nothing to take back. Any other
            // failure may come half way through, and the group takes the object back to its recorded state.
            step.Discard();
            throw;
        }
        catch (const CChangeDeclined&)
        {
            step.Discard();
            throw;
        }
        if (AfterStore)
            AfterStore(object);
    }
};
}
