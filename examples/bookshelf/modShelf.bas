Attribute VB_Name = "modShelf"
'** Shared state and helpers of the bookshelf.
'*  @describe Holds the one shelf of the application, the settings read at
'*  start-up and the calls into the system that measure time. Write two
'*  at-signs where a text needs one: support@@example.org.
'*  @author Mira Holt
'*  @author Tomas Berg
'*  @revised 2001-03-02 first release
'*  @revised 2001-05-17 reads the settings file; questions to shelf@@example.org
'*  @note Not safe for use from two threads.
'*  @copyright 2001 the Bookshelf team
'*
Option Explicit

Public Const APP_TITLE As String = "Bookshelf"
Global Const SHELF_VERSION = 3 ' raised whenever the file format changes
Private Const MAX_BOOKS As Long = 500
Const SETTINGS_FILE = "shelf.ini"
Public Const GREETING = "Welcome, " & _
    "reader"

Public gShelf As CShelf
Global gStarted As Boolean
Private mFirstShown As Long, mLastShown As Long
Dim mLog As String

'** Milliseconds since the system started.
'*  @returns the tick count, which wraps after 49 days
'*
Private Declare Function GetTickCount Lib "kernel32" () As Long

'** Reads one value of a settings file.
'*  @param lpApplicationName the section
'*  @param lpKeyName the key
'*  @returns the number of characters copied
'*
Public Declare Function GetPrivateProfileString Lib "kernel32" Alias "GetPrivateProfileStringA" ( _
    ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, _
    ByVal lpReturnedString As String, ByVal nSize As Long, ByVal lpFileName As String) As Long
Private Declare Sub Sleep Lib "kernel32" (ByVal dwMilliseconds As Long)

'** Starts the application.
'*  @describe Fills the shelf from the settings file and shows the main
'*  window.
'*
Public Sub Main()
    Set gShelf = New CShelf
    gStarted = True
    frmShelf.Show
End Sub

'** Shortens a title for the list.
'*  @param Title the title as stored
'*  @param Width the widest text wanted, 40 when left out
'*  @returns the title, cut to Width characters and ended with "..." when cut
'*
Public Function FormatTitle(ByVal Title As String, _
                            Optional ByVal Width As Integer = 40) As String
    If Len(Title) > Width Then
        FormatTitle = Left$(Title, Width - 3) & "..."
    Else
        FormatTitle = Title
    End If
End Function

'** Time passed since a start value, in milliseconds.
'*  @param Since a value of GetTickCount
'*
Private Function ElapsedMs(ByVal Since As Long) As Long
    ElapsedMs = GetTickCount() - Since
End Function

Sub LogLine(ByVal Text As String)
    mLog = mLog & Text & vbCrLf
End Sub
