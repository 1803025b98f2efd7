' Usage: cscript //nologo resave.vbs TEMPLATE COPY. Hands a template to the designer and saves a renamed copy.
Set report = CreateObject("qvegn.QVReport")
If Not report.LoadFromFile(WScript.Arguments(0)) Then Err.Raise 1, , report.LastError
Set designer = CreateObject("qvdes.QVDesigner")
Set designer.Report = report
designer.Report.Title = designer.Report.Title & " (copy)"
WScript.Echo designer.Report.Title & ": " & report.DetailGrid.Columns.Count & " columns"
If Not report.SaveToFile(WScript.Arguments(1)) Then Err.Raise 1, , report.LastError
WScript.Echo "Saved " & report.FileName
