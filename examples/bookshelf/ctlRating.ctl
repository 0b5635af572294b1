VERSION 5.00
Begin VB.UserControl ctlRating 
   ClientHeight    =   480
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   2400
   PropertyPages   =   "ctlRating.ctx":0000
   ScaleHeight     =   480
   ScaleWidth      =   2400
   Begin VB.Image imgStar 
      Height          =   240
      Index           =   0
      Left            =   0
      Top             =   0
      Width           =   240
   End
   Begin VB.Image imgStar 
      Height          =   240
      Index           =   1
      Left            =   240
      Top             =   0
      Width           =   240
   End
   Begin VB.Image imgStar 
      Height          =   240
      Index           =   2
      Left            =   480
      Top             =   0
      Width           =   240
   End
   Begin VB.Label lblCaption 
      Caption         =   "Rating"
      Height          =   240
      Left            =   840
      TabIndex        =   0
      Top             =   0
      Width           =   1455
   End
End
Attribute VB_Name = "ctlRating"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = True
'** Shows a rating as a row of stars and lets the user change it.
'*
Option Explicit

Public Event Changed(ByVal Stars As Integer)

Private mStars As Integer

'** The number of lit stars, from 0 to 3.
'*
Public Property Get Stars() As Integer
Attribute Stars.VB_ProcData.VB_Invoke_Property = "ppgRating"
    Stars = mStars
End Property

Public Property Let Stars(ByVal NewStars As Integer)
    mStars = NewStars
    Redraw
    PropertyChanged "Stars"
End Property

Private Sub UserControl_Resize()
    lblCaption.Left = 3 * imgStar(0).Width
End Sub

'** Lights the stars up to the one clicked.
'*  @param Index the star clicked, from 0
'*
Private Sub imgStar_Click(Index As Integer)
    Stars = Index + 1
    RaiseEvent Changed(mStars)
End Sub

Private Sub Redraw()
    Dim Star As Integer
    For Star = 0 To 2
        imgStar(Star).Visible = Star < mStars
    Next
End Sub
