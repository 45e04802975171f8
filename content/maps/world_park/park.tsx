<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="park" tilewidth="1024" tileheight="480" tilecount="22" columns="0">
 <tile id="0"><image source="../props/solid.png" width="32" height="32"/></tile>
 <tile id="1"><image source="tile/p_1.png" width="512" height="160"/></tile>
 <tile id="2"><image source="tile/p_2.png" width="1024" height="256"/></tile>
 <tile id="3"><image source="tile/p_3.png" width="512" height="96"/></tile>
 <tile id="4"><image source="props/oak.png" width="416" height="480"/></tile>
 <tile id="5"><image source="props/blossom.png" width="320" height="384"/></tile>
 <tile id="6"><image source="props/pine.png" width="224" height="416"/></tile>
 <tile id="7"><image source="props/bandstand.png" width="384" height="384"/></tile>
 <tile id="8"><image source="props/fountain.png" width="288" height="256"/></tile>
 <tile id="9"><image source="props/slide.png" width="352" height="288"/></tile>
 <tile id="10"><image source="props/ice_cream_cart.png" width="224" height="256"/></tile>
 <tile id="11"><image source="props/toadstools.png" width="128" height="96"/></tile>
 <tile id="12"><image source="props/rocks.png" width="160" height="96"/></tile>
 <tile id="13"><image source="props/signpost.png" width="128" height="160"/></tile>
 <tile id="14"><image source="../props/tree.png" width="288" height="352"/></tile>
 <tile id="15"><image source="../props/bush.png" width="160" height="96"/></tile>
 <tile id="16"><image source="../props/flowers.png" width="96" height="64"/></tile>
 <tile id="17"><image source="../props/lamp.png" width="96" height="288"/></tile>
 <tile id="18"><image source="../props/bench.png" width="192" height="96"/></tile>
 <tile id="19"><image source="../props/lamplight.png" width="288" height="352"/></tile>
 <tile id="20"><image source="tile/lawn.png" width="512" height="160"/></tile>
 <tile id="21"><image source="tile/autumn.png" width="512" height="160"/></tile>
</tileset>
