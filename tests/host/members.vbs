' Calls every member of the designer by name, while it has no window.
' Usage: cscript members.vbs TEMPLATE. The outcome is left in the template's Description.
Option Explicit

Dim d, report, failures
failures = ""

Sub Check(what, holds)
    If Not holds Then failures = failures & " " & what
End Sub

Set d = CreateObject("qvdes.QVDesigner")
Set report = CreateObject("qvegn.QVReport")

Check "objects", d.Report Is Nothing And d.PrintViewer Is Nothing And d.DisplayViewer Is Nothing
Check "state", d.IsBlank And Not d.Dirty And Not d.IsInsertingControl And d.DesigningSubReportName = ""
Check "colours", CLng(d.DesignGridColor) = 10066092 And CLng(d.DesignEdgeColor) = 14215660
Check "on", d.AsDetailGridWidth And d.AsNativeUI And d.ShowExplorer And d.ShowInspector And d.ShowToolbar
Check "off", Not (d.AsFormUI Or d.ViewFloatSection Or d.AutoSaveOnView Or d.OnlyLayout) And d.EnableQuickEdit
Check "view", d.WindowLayout = 1 And d.ViewMode = 1 And d.ViewStyle = 15 And d.ZoomPercent = 100

d.UpdateLanguage
d.Report = report
Set d.Report = report
Check "Report", d.Report Is report
d.Dirty = True
d.DesignGridColor = 255
d.DesignEdgeColor = 255
d.AsFormUI = True
Check "AsFormUI", d.AsFormUI And d.ViewMode = 2
d.AsDetailGridWidth = False
d.ViewFloatSection = True
d.AutoSaveOnView = True
d.DefaultAction = False
d.ShowExplorer = False
d.ShowInspector = False
d.ShowToolbar = False
d.EnableQuickEdit = False
d.OnlyLayout = True
d.AsNativeUI = False
d.WindowLayout = 2
d.ViewMode = 4
d.ViewStyle = 5
d.ZoomPercent = 50
Check "puts", d.Dirty And d.ViewMode = 4 And d.ZoomPercent = 50 And Not d.GetOptionValue(&H2034)

d.EnableAllOptions
Check "EnableAllOptions", d.ShowToolbar
d.DisableAllOptions
d.SetOptionValue 5, True
Check "Options", CLng(d.Options) = 5 And d.GetOptionValue(3)
d.Options = 2
d.EnableAllPublished
d.DisableAllPublished
d.SetPublishedValue 8, True
Check "Published", CLng(d.Published) = 8 And d.GetPublishedValue(9)
d.Published = 1

d.Post
d.Reload
d.PrepareInsertControl 1
d.PrepareInsertControl2 1, ""
d.CancelInsertControl
d.DoAction 401
d.UpdateLanguage
d.UpdateUI
d.ShowClassProperty "StaticBox", False
d.ShowOneProperty "StaticBox", "Text", True
d.SetObjectFontName "Arial"
d.SetObjectFontPoint 12
d.SetObjectForeColor 255
d.SetObjectBackColor 255
d.[_Fire_SubReportRequestData] report
d.EnterSubReport "SubReport1"

Check "enabled", Not (d.IsActionEnabled(401) Or d.IsInsertControlEnabled() Or d.IsSetObjectFontEnabled())
Check "colours enabled", Not (d.IsSetObjectForeColorEnabled() Or d.IsSetObjectBackColorEnabled())
Check "font", d.GetObjectFontName() = "" And d.GetObjectFontPoint() = 0
Check "styles", Not (d.GetObjectFontBold() Or d.GetObjectFontItalic() Or d.GetObjectFontUnderline())
Check "text", Not d.GetObjectFontStrikethrough() And d.GetObjectTextAlign() = 0 And d.GetObjectTextOrientation() = 0
Check "selection", d.GetObjectCount() = 0 And d.GetObjectType() = 0 And d.GetObjectName(0) = ""

On Error Resume Next
Set d.Report = d
Check "no report", Err.Number <> 0 And d.Report Is report
On Error GoTo 0

report.Description = "finished" & failures
report.SaveToFile WScript.Arguments(0)
