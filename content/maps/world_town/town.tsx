<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="town" tilewidth="1024" tileheight="480" tilecount="23" columns="0">
 <tile id="0"><image source="../props/solid.png" width="32" height="32"/></tile>
 <tile id="1"><image source="tile/t_1.png" width="512" height="160"/></tile>
 <tile id="2"><image source="tile/t_2.png" width="1024" height="256"/></tile>
 <tile id="3"><image source="tile/t_3.png" width="512" height="96"/></tile>
 <tile id="4"><image source="props/cottage.png" width="384" height="352"/></tile>
 <tile id="5"><image source="props/bakery.png" width="320" height="384"/></tile>
 <tile id="6"><image source="props/townhouse.png" width="256" height="448"/></tile>
 <tile id="7"><image source="props/butcher.png" width="352" height="352"/></tile>
 <tile id="8"><image source="props/town_hall.png" width="416" height="480"/></tile>
 <tile id="9"><image source="props/kennel.png" width="192" height="160"/></tile>
 <tile id="10"><image source="props/hydrant.png" width="64" height="96"/></tile>
 <tile id="11"><image source="props/postbox.png" width="96" height="128"/></tile>
 <tile id="12"><image source="props/dustbin.png" width="96" height="96"/></tile>
 <tile id="13"><image source="props/crossing_sign.png" width="96" height="224"/></tile>
 <tile id="14"><image source="props/bunting.png" width="384" height="288"/></tile>
 <tile id="15"><image source="../props/tree.png" width="288" height="352"/></tile>
 <tile id="16"><image source="../props/bush.png" width="160" height="96"/></tile>
 <tile id="17"><image source="../props/flowers.png" width="96" height="64"/></tile>
 <tile id="18"><image source="../props/lamp.png" width="96" height="288"/></tile>
 <tile id="19"><image source="../props/bench.png" width="192" height="96"/></tile>
 <tile id="20"><image source="../props/lamplight.png" width="288" height="352"/></tile>
 <tile id="21"><image source="tile/bricks.png" width="512" height="160"/></tile>
 <tile id="22"><image source="tile/flagstones.png" width="512" height="160"/></tile>
</tileset>
