<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="factory" tilewidth="1024" tileheight="448" tilecount="18" columns="0">
 <tile id="0"><image source="../props/solid.png" width="32" height="32"/></tile>
 <tile id="1"><image source="tile/f_1.png" width="512" height="160"/></tile>
 <tile id="2"><image source="tile/f_2.png" width="1024" height="256"/></tile>
 <tile id="3"><image source="tile/f_3.png" width="512" height="96"/></tile>
 <tile id="4"><image source="props/boiler.png" width="352" height="448"/></tile>
 <tile id="5"><image source="props/vat.png" width="288" height="416"/></tile>
 <tile id="6"><image source="props/press.png" width="448" height="384"/></tile>
 <tile id="7"><image source="props/gearworks.png" width="320" height="416"/></tile>
 <tile id="8"><image source="props/workshop.png" width="448" height="352"/></tile>
 <tile id="9"><image source="props/console.png" width="160" height="160"/></tile>
 <tile id="10"><image source="props/drums.png" width="160" height="192"/></tile>
 <tile id="11"><image source="props/cone.png" width="64" height="96"/></tile>
 <tile id="12"><image source="props/standpipe.png" width="160" height="160"/></tile>
 <tile id="13"><image source="props/warning_sign.png" width="96" height="192"/></tile>
 <tile id="14"><image source="../props/lamp.png" width="96" height="288"/></tile>
 <tile id="15"><image source="../props/lamplight.png" width="288" height="352"/></tile>
 <tile id="16"><image source="tile/rust.png" width="512" height="160"/></tile>
 <tile id="17"><image source="tile/enamel.png" width="512" height="160"/></tile>
</tileset>
