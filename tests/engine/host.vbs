' What a script host can do with the engine: build a report, save it, load it and read it back.
' Usage: cscript host.vbs TEMPLATE PICTURE. The outcome is left in the template's Description.
Option Explicit

Dim path, failures, report, box, grid, column, chart, item, names
path = WScript.Arguments(0)
failures = ""

Sub Check(what, holds)
    If Not holds Then failures = failures & " " & what
End Sub

Set report = CreateObject("qvegn.QVReport")
Check "absent", report.DetailGrid Is Nothing
report.Title = "Orders"
report.printer.leftmargin = 1.5
With report.Parameters.Add()
    .DataType = 6
    .Value = CDate(45351)
End With

With report.ReportHeaders.Add()
    Set box = .Controls.Add(1)
    box.Name = "Caption"
    box.Font.Bold = True
    box.Border.Pen.Color = RGB(255, 0, 0)
    Set box = .Controls.Add(7)
    box.Name = "Logo"
    box.Picture = WScript.Arguments(1)
    Set box = .Controls.Add(13)
    box.Cells(2, 3).Controls(1).Text = "cell"
    Set chart = .Controls.Add(11)
    chart.Values(1, 2) = 7.5
    Set box = .Controls.Add(9)
    box.InsertReport().Title = "inner"
End With

Set grid = report.InsertDetailGrid()
grid.Recordset.Fields.Add().Name = "Amount"
Set column = grid.Columns.Add()
column.ContentCell.Controls.Item(1).DataField = "Amount"
Check "identity", grid Is report.DetailGrid
Check "save", report.SaveToFile(path)

Set report = CreateObject("qvegn.QVReport")
Check "missing", Not report.LoadFromFile(path & ".missing") And report.LastError <> ""
Check "load", report.LoadFromFile(path)
Check "title", report.Title = "Orders"
Check "margin", report.Printer.LeftMargin = 1.5
Check "date", VarType(report.Parameters(1).Value) = vbDate And CDbl(report.Parameters(1).Value) = 45351
Check "field", report.DetailGrid.Columns(1).ContentCell.Controls(1).DataField = "Amount"

With report.ReportHeaders(1).Controls
    Check "count", .Count = 5
    Check "font", .Item(1).Font.Bold And .Item(1).Font.Size = 9
    Check "pen", .Item(1).Border.Pen.Color = 255
    Check "picture", .Item(2).Picture.Width = 64
    Check "cell", .Item(3).Cells(2, 3).Controls(1).Text = "cell"
    Check "chart", .Item(4).Values(1, 2) = 7.5
    Check "child", .Item(5).Report.Title = "inner"
End With

For Each item In report.ReportHeaders(1).Controls
    names = names & item.ControlType & ":" & item.Name & ";"
Next
Check "each", names = "1:Caption;7:Logo;13:;11:;9:;"

On Error Resume Next
report.Titel = "x"
Check "unknown", Err.Number <> 0
Err.Clear
Set item = report.ReportHeaders.Item(2)
Check "reason", InStr(Err.Description, "ReportHeaders") > 0
On Error GoTo 0

report.Description = "finished" & failures
report.SaveToFile path
