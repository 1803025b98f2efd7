// The one cell of a report band, a page band or a group band. To the user it is the band itself.
#pragma once

#include "model/cells/DSCellRoot.h"

namespace QVDesign
{
class CDSSectionCell : public CDSCellRoot
{
public:
    // `controlKind` is the kind of step that leads to one of its controls.
    CDSSectionCell(CDSObject& band, CellKind kind, ObjectPathKind controlKind);

    ObjectType GetType() const override { return {ClassId::CellRoot}; }
    std::wstring GetName() const override { return Parent()->GetName(); }
    std::wstring GetTypeDisplayName() const override { return Parent()->GetTypeDisplayName(); }

    CDSObject& GetControlListOwner() override { return *Parent(); }
    ObjectPathKind GetControlPathKind() const override { return m_controlKind; }
    IFont* GetInheritedFont() const override;
    bool CanHoldControlType(QVControlType type) const override;

protected:
    // The cell has no engine object of its own: its values are its band's.
    void Exchange(EngineExchange& engine) override;

private:
    const ObjectPathKind m_controlKind;
};
}
