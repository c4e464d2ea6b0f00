' Scripts of the demo layout
Dim droppedBeforeFirstSection
sub ZorbitDef GlobalVariables
Dim score
end ZorbitDef
droppedAfterEnd = 1
sub ZorbitDef CommonFunctions
Function Twice(x)
  Twice = 2 * x
End Function
end ZorbitDef
sub ZorbitEvent OnInitConfig(config)
  score = 0
end ZorbitEvent
sub ZorbitEvent OnFrameDisplay
sub ZorbitEvent OnInputTest(key)
  ' the last section has no end
