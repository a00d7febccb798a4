#!/usr/bin/env bash
# Writes two diagrams of the Dia editor, the other program whose files are named *.dia:
# DIR/diagram.dia as plain XML and DIR/compressed.dia gzip-compressed, as Dia saves by default.
# Usage: dia_diagrams.sh DIR
set -euo pipefail
dir=$1
cat >"$dir/diagram.dia" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<dia:diagram xmlns:dia="http://www.lysator.liu.se/~alla/dia/">
  <dia:diagramdata>
    <dia:attribute name="background">
      <dia:color val="#ffffff"/>
    </dia:attribute>
  </dia:diagramdata>
  <dia:layer name="Background" visible="true" active="true">
    <dia:object type="Standard - Box" version="0" id="O0">
      <dia:attribute name="obj_pos">
        <dia:point val="1,1"/>
      </dia:attribute>
      <dia:attribute name="elem_width">
        <dia:real val="4"/>
      </dia:attribute>
      <dia:attribute name="elem_height">
        <dia:real val="2"/>
      </dia:attribute>
    </dia:object>
  </dia:layer>
</dia:diagram>
XML
gzip -9nc "$dir/diagram.dia" >"$dir/compressed.dia"
