VERSION 5.00
Begin VB.Form frmShelf 
   Caption         =   "Bookshelf"
   ClientHeight    =   4320
   ClientLeft      =   165
   ClientTop       =   735
   ClientWidth     =   6240
   LinkTopic       =   "Form1"
   ScaleHeight     =   4320
   ScaleWidth      =   6240
   StartUpPosition =   3  'Windows Default
   Begin VB.Frame fraFilter 
      Caption         =   "Show"
      Height          =   1935
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2295
      Begin VB.TextBox txtSearch 
         Height          =   285
         Left            =   120
         TabIndex        =   1
         Top             =   240
         Width           =   2055
      End
      Begin VB.OptionButton optGenre 
         Caption         =   "All books"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   2
         Top             =   600
         Value           =   -1  'True
         Width           =   2055
      End
      Begin VB.OptionButton optGenre 
         Caption         =   "Novels"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   3
         Top             =   900
         Width           =   2055
      End
      Begin VB.OptionButton optGenre 
         Caption         =   "Poetry"
         Height          =   255
         Index           =   2
         Left            =   120
         TabIndex        =   4
         Top             =   1200
         Width           =   2055
      End
      Begin VB.CheckBox chkLoaned 
         Caption         =   "Only books on loan"
         Height          =   255
         Left            =   120
         TabIndex        =   5
         Top             =   1560
         Width           =   2055
      End
   End
   Begin VB.PictureBox picTools 
      BorderStyle     =   0  'None
      Height          =   495
      Left            =   120
      ScaleHeight     =   495
      ScaleWidth      =   2295
      TabIndex        =   6
      Top             =   2160
      Width           =   2295
      Begin VB.CommandButton cmdAdd 
         Caption         =   "&Add"
         Height          =   375
         Left            =   0
         TabIndex        =   7
         Top             =   60
         Width           =   1095
      End
      Begin VB.CommandButton cmdRemove 
         Caption         =   "&Remove"
         Height          =   375
         Left            =   1200
         TabIndex        =   8
         Top             =   60
         Width           =   1095
      End
   End
   Begin VB.ListBox lstBooks 
      Height          =   3960
      Left            =   2520
      TabIndex        =   9
      Top             =   120
      Width           =   3615
   End
   Begin VB.Timer tmrClock 
      Interval        =   1000
      Left            =   120
      Top             =   3720
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileNew 
         Caption         =   "&New book..."
         Shortcut        =   ^N
      End
      Begin VB.Menu mnuFileSep 
         Caption         =   "-"
      End
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
   Begin VB.Menu mnuHelp 
      Caption         =   "&Help"
      Begin VB.Menu mnuHelpAbout 
         Caption         =   "&About Bookshelf"
      End
   End
End
Attribute VB_Name = "frmShelf"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
'** The main window: the list of books and what to show of it.
'*  @author Mira Holt
'*
Option Explicit

Private WithEvents mShelf As CShelf
Private mSelected As Long

'** Fills the list when the window opens.
'*
Private Sub Form_Load()
    Set mShelf = gShelf
    mSelected = -1
End Sub

'** Asks for a title and puts a new book on the shelf.
'*
Private Sub cmdAdd_Click()
    Dim Book As New CBook
    Book.Title = InputBox("Title:", APP_TITLE)
    mShelf.Add Book
End Sub

Private Sub cmdRemove_Click()
    If mSelected >= 0 Then lstBooks.RemoveItem mSelected
End Sub

'** Shows the books of one genre.
'*  @param Index the genre: 0 all, 1 novels, 2 poetry
'*
Private Sub optGenre_Click(Index As Integer)
    lstBooks.Tag = CStr(Index)
End Sub

Private Sub txtSearch_Change()
    lstBooks.Tag = txtSearch.Text
End Sub

Private Sub tmrClock_Timer()
    Caption = APP_TITLE & " - " & Format$(Now, "hh:nn")
End Sub

Private Sub mnuFileNew_Click()
    cmdAdd_Click
End Sub

Private Sub mnuFileExit_Click()
    Unload Me
End Sub

'** Keeps the list in step with the shelf.
'*  @param Count the number of books now on the shelf
'*
Private Sub mShelf_Changed(ByVal Count As Long)
    Caption = APP_TITLE & " (" & Count & ")"
End Sub

'** Shows one book in the list.
'*  @param Index position of the book in the list, from 0
'*
Public Sub ShowBook(ByVal Index As Long)
    mSelected = Index
    lstBooks.ListIndex = Index
End Sub

Private Function CountShown() As Long
    CountShown = lstBooks.ListCount
End Function
