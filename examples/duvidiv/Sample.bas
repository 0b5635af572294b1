Attribute VB_Name = "Sample"
'** Shows how duvidiv reads Visual Basic source.
'* @author Tools group
Option Explicit

Private mCount As Long, mName As String

Public Sub Reset()
    mCount = 0
End Sub

Public Function Count() As Long
    Count = mCount
End Function
